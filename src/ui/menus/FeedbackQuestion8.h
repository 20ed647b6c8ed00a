#pragma once
// The survey's last question: an address to follow up at, which must look like one.
#include <string>

#include "ui/menus/FeedbackTextQuestion.h"

class FeedbackQuestion8 : public FeedbackTextQuestion {
    ZINTRA_COMPONENT(FeedbackQuestion8)
public:
    // Whole-string match: a dotted or short local part, then a dotted domain with a 2 to 4 letter
    // top level, or four dotted numbers.
    static constexpr const char* MatchEmailPattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";
    // No address is longer; the check stops there before the pattern's backtracking gets costly.
    static constexpr std::size_t kLongestAddress = 254;

    FeedbackQuestion8() : FeedbackTextQuestion(&Feedback::q8, &Feedback::a8) {}
    bool IsAnswerValid() override;
    static bool IsEmail(const std::string& text);
};
