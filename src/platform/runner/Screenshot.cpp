/*
 * Reads the back buffer as RGB, reverses the row order and writes the result as a PNG, throwing on
 * an empty size or a failed write.
 */
#include "platform/runner/Screenshot.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // keeps the writer private to this file, whoever else embeds stb
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

void Screenshot::SaveBackBuffer(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("Screenshot : empty drawable for '" + file.string() + "'");
    constexpr int kChannels = 3;
    // Widened before multiplying, so large sizes do not overflow int.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    // With the default alignment of 4, a row 5 pixels wide would take 16 bytes instead of 15, and
    // glReadPixels would write past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    // OpenGL's rows start at the bottom; PNG's at the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    // For a height of 3, output row 0 comes from row 2, row 1 from row 1, and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - y), rowBytes,
                    flipped.data() + rowBytes * static_cast<std::size_t>(y));

    if (!stbi_write_png(file.c_str(), width, height, kChannels, flipped.data(), static_cast<int>(rowBytes)))
        throw std::runtime_error("Screenshot : cannot write '" + file.string() + "'");
}

}  // namespace platform
