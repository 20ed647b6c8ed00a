/*
 * Decides, one character at a time, what a text field takes in. Validate turns away control
 * characters, then hands the character to the rule for the content type; each rule returns it,
 * perhaps with its case changed, or 0 to refuse it. The rules keep no state and judge only by the
 * text and the byte offset, so a caller inserting several characters must pass the updated text
 * and offset for each.
 */
#include "platform/ui/InputValidator.h"

#include <cstring>

namespace platform {

namespace {
bool Digit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool AsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Letter(char32_t c) {
    // Code points from 0xC0 up pass as letters without a closer test; Upper and Lower change only
    // a to z.
    return AsciiLetter(c) || c >= 0xC0;
}
char32_t Upper(char32_t c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
char32_t Lower(char32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

char32_t Number(std::string_view text, std::size_t pos, char32_t ch, bool decimal) {
    const bool hasMinus = text.find('-') != std::string_view::npos;
    // With "-5", typing 3 at offset 0 is refused, while at offset 1 it gives "-35".
    if (Digit(ch)) return (pos == 0 && hasMinus) ? 0 : ch;  // nothing goes before the sign
    if (ch == '-') return (pos == 0 && !hasMinus) ? ch : 0;
    if (ch == '.' && decimal) {
        const bool hasDot = text.find('.') != std::string_view::npos;
        return (!hasDot && !(pos == 0 && hasMinus)) ? ch : 0;
    }
    return 0;
}

char32_t Name(std::string_view text, std::size_t pos, char32_t ch) {
    // The start of the text counts as following a space, so the first letter is capitalised and a
    // leading space is refused.
    const char before = pos > 0 ? text[pos - 1] : ' ';
    if (ch == ' ') return (pos > 0 && before != ' ' && (pos >= text.size() || text[pos] != ' ')) ? ch : 0;
    if (ch == '\'')
        return (pos > 0 && Letter(static_cast<unsigned char>(before)) &&
                text.find('\'') == std::string_view::npos)
                   ? ch
                   : 0;
    if (!Letter(ch)) return 0;
    return before == ' ' ? Upper(ch) : Lower(ch);
}

char32_t Email(std::string_view text, std::size_t pos, char32_t ch) {
    if (AsciiLetter(ch) || Digit(ch)) return ch;
    if (ch == '@') return text.find('@') == std::string_view::npos ? ch : 0;
    if (ch == '.') {
        const bool nextToDot = (pos > 0 && text[pos - 1] == '.') || (pos < text.size() && text[pos] == '.');
        return nextToDot ? 0 : ch;
    }
    static constexpr const char* kAllowed = "!#$%&'*+-/=?^_`{|}~";
    // The ch < 128 test comes first because strchr compares single chars. strchr would also find
    // the closing zero, but Validate has already refused 0.
    return (ch < 128 && std::strchr(kAllowed, static_cast<int>(ch))) ? ch : 0;
}
}  // namespace

char32_t InputValidator::Validate(InputContentType type, std::string_view text, std::size_t pos,
                                  char32_t ch) {
    if (ch < 32 || ch == 127) return 0;  // control characters never go into a field
    switch (type) {
        case InputContentType::Standard:
        case InputContentType::Password:
            return ch;
        case InputContentType::IntegerNumber:
            return Number(text, pos, ch, false);
        case InputContentType::DecimalNumber:
            return Number(text, pos, ch, true);
        case InputContentType::Alphanumeric:
            return (AsciiLetter(ch) || Digit(ch)) ? ch : 0;
        case InputContentType::Name:
            return Name(text, pos, ch);
        case InputContentType::EmailAddress:
            return Email(text, pos, ch);
    }
    return 0;
}

}  // namespace platform
