#pragma once
// The rest area's messages carry one placeholder, "{0}".
#include <string>

inline std::string FillPlaceholder(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}
