#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

namespace zintra_test {

// An RGB picture read from a PNG screenshot.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Empty (width 0) when the file cannot be read.
    static Picture Load(const std::filesystem::path& file);
    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    // Distinct colours in [x0, x1) x [y0, y1), quantised to 5 bits a channel.
    std::size_t Colours(int x0, int y0, int x1, int y1) const;
};

}  // namespace zintra_test
