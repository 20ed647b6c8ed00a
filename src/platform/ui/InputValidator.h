#pragma once
#include <string_view>

#include "platform/core/FieldVisitor.h"

namespace platform {

enum class InputContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password
};

// Which characters an input field of a content type accepts where they are typed.
class InputValidator {
public:
    // The character to insert (possibly changed, as Name capitalises words), or 0 to refuse it.
    // `text` is the field's text with the selection already removed, `pos` the byte offset typed at.
    static char32_t Validate(InputContentType type, std::string_view text, std::size_t pos, char32_t ch);
};

}  // namespace platform

ZINTRA_ENUM(platform::InputContentType, {"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2},
            {"Alphanumeric", 3}, {"Name", 4}, {"EmailAddress", 5}, {"Password", 6});
