#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Code-point steps over UTF-8 text; byte offsets always sit on code-point boundaries.
class Utf8 {
public:
    static std::size_t Next(std::string_view s, std::size_t i);
    static std::size_t Prev(std::string_view s, std::size_t i);
    static std::size_t Count(std::string_view s);
    // Decodes the code point at i and moves i past it (U+FFFD for broken bytes).
    static char32_t Decode(std::string_view s, std::size_t& i);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace platform
