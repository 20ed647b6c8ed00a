/*
 * Parses the bench skip text by its suffix: a trailing 's' selects seconds, anything else a frame
 * count.
 */
#include "platform/runner/BenchSkip.h"

#include <cmath>
#include <exception>

namespace platform {

std::optional<BenchSkip> BenchSkip::Parse(const std::string& text) {
    const bool inSeconds = !text.empty() && text.back() == 's';
    const std::string number = inSeconds ? text.substr(0, text.size() - 1) : text;
    // Checked by hand because stod and stoll accept leading blanks and signs.
    if (number.empty() || number.front() == '-' || number.front() == '+' || std::isspace(number.front()))
        return std::nullopt;
    try {
        std::size_t used = 0;
        BenchSkip skip;
        if (inSeconds) {
            skip.seconds = std::stod(number, &used);
            if (!std::isfinite(skip.seconds)) return std::nullopt;
        } else {
            skip.frames = std::stoll(number, &used);
        }
        // Both parsers stop at the first odd character: "12x" uses 2 of 3, so it is refused.
        if (used != number.size()) return std::nullopt;
        return skip;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform
