/*
 * Accepts the answer only when the whole text matches the e-mail pattern.
 */
#include "ui/menus/FeedbackQuestion8.h"

#include <regex>

bool FeedbackQuestion8::IsEmail(const std::string& text) {
    // Built once, on the first call, since compiling a regex is slow.
    static const std::regex pattern(MatchEmailPattern);
    return !text.empty() && text.size() <= kLongestAddress && std::regex_match(text, pattern);
}

bool FeedbackQuestion8::IsAnswerValid() {
    return IsEmail(AnswerText());
}
