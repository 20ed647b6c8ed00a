/*
 * Compiles the image decoder privately into this source file and uses it to load pictures and
 * count their colours.
 */
#include "support/Picture.h"

#include <set>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace zintra_test {

Picture Picture::Load(const std::filesystem::path& file) {
    Picture pic;
    int channels = 0;
    // The final 3 makes the decoder deliver three bytes a pixel whatever the file holds, which
    // At's indexing relies on.
    stbi_uc* pixels = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 3);
    if (!pixels) return {};
    pic.rgb.assign(pixels, pixels + static_cast<std::size_t>(pic.width) * pic.height * 3);
    stbi_image_free(pixels);
    return pic;
}

std::size_t Picture::Colours(int x0, int y0, int x1, int y1) const {
    std::set<int> seen;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = At(x, y);
            // Packs the top five bits of each channel into one key: (255, 128, 7) gives 31, 16 and
            // 0, so 32256.
            seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    return seen.size();
}

}  // namespace zintra_test
