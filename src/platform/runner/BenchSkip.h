#pragma once
#include <optional>
#include <string>

namespace platform {

// The start of a --bench run left out of its figures, so menus and loading do not mix into a
// level's: "120" is the first 120 frames, "2.5s" the first 2.5 seconds of game time.
struct BenchSkip {
    long long frames = 0;
    double seconds = 0;

    // The empty optional for text that is neither form.
    static std::optional<BenchSkip> Parse(const std::string& text);
    // Whether the frame that ends `frame` frames and `elapsed` seconds into the run is left out
    // (a frame ending right at the mark, give or take rounding, still belongs to the skipped part).
    bool Skips(long long frame, double elapsed) const {
        return frame <= frames || (seconds > 0 && elapsed <= seconds + 1e-9);
    }
};

}  // namespace platform
