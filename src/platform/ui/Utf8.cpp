/*
 * Steps through, counts, decodes and encodes UTF-8 by relying on one property: bytes inside a
 * character carry the top bits 10, so a character starts at whichever byte does not.
 */
#include "platform/ui/Utf8.h"

namespace platform {

namespace {
bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

std::size_t Utf8::Next(std::string_view s, std::size_t i) {
    // An offset at or past the end stays at the end, so a caret cannot run off the text.
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && Continuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

std::size_t Utf8::Prev(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && Continuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

std::size_t Utf8::Count(std::string_view s) {
    std::size_t n = 0;
    // Counts lead bytes only, so a stray continuation byte adds nothing.
    for (char c : s) n += !Continuation(static_cast<unsigned char>(c));
    return n;
}

char32_t Utf8::Decode(std::string_view s, std::size_t& i) {
    // The byte at i is read unchecked, so i must be below s.size().
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t end = Next(s, i);
    const std::size_t len = end - i;
    // This value stays when the lead byte and the length found by Next disagree. A good case: E2
    // 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
    char32_t cp = 0xFFFD;
    if (c < 0x80)
        cp = c;
    else if ((c >> 5) == 0x6 && len == 2)
        cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
    else if ((c >> 4) == 0xE && len == 3)
        cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
    else if ((c >> 3) == 0x1E && len == 4)
        cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
    i = end;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace platform
