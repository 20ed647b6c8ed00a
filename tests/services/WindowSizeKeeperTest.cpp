/*
 * Feeds a window size keeper made-up runs of frames and compares the sizes it hands out with those
 * expected. A row lists sizes with how long each holds; Kept plays them through one keeper and
 * collects each result. No real window or clock is involved, as size, window state and elapsed
 * time are all passed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "services/WindowSizeKeeper.h"

namespace {

using Size = WindowSizeKeeper::Size;

struct Frame {
    Size size;
    bool notWindowed;
    float seconds;  // how long it holds, in 0.1 s frames
};

// What the keeper hands out to store over a run of frames.
std::vector<Size> Kept(const std::vector<Frame>& frames) {
    WindowSizeKeeper keeper;
    std::vector<Size> kept;
    // Adding 0.1f repeatedly drifts, so the small margin stops a sum just under the limit from
    // giving an extra frame: 0.2 s runs at t = 0 and 0.1, two frames.
    for (const Frame& f : frames)
        for (float t = 0; t < f.seconds - 1e-4f; t += 0.1f)
            if (const auto size = keeper.Frame(f.size, f.notWindowed, 0.1f)) kept.push_back(*size);
    return kept;
}

TEST(WindowSizeKeeperTest, OnlyASettledResizeOfAWindowIsKept) {
    const Size start{1280, 720}, dragged{1100, 700};
    struct Row {
        const char* what;
        std::vector<Frame> frames;
        std::vector<Size> kept;
    };
    // Rows just above and below this limit differ by two frames either way.
    const float settle = WindowSizeKeeper::kSettleSeconds;
    const std::vector<Row> rows = {
        {"the start's size", {{start, false, 3}}, {}},
        {"a drag let go",
         {{start, false, 1}, {{1000, 640}, false, 0.2f}, {dragged, false, settle + 0.2f}},
         {dragged}},
        {"still dragging",
         {{start, false, 1}, {{1000, 640}, false, 0.2f}, {dragged, false, settle - 0.2f}},
         {}},
        {"dragged back where it was", {{start, false, 1}, {{1000, 640}, false, 0.2f}, {start, false, 2}}, {}},
        {"maximised", {{start, false, 1}, {{1920, 1080}, true, 2}}, {}},
        {"fullscreen and back", {{start, false, 1}, {{1920, 1080}, true, 2}, {start, false, 2}}, {}},
        {"two drags",
         {{start, false, 1}, {dragged, false, 1}, {{900, 600}, false, 1}},
         {dragged, {900, 600}}},
    };
    for (const Row& row : rows) EXPECT_EQ(Kept(row.frames), row.kept) << row.what;
}

}  // namespace
