#pragma once
#include <filesystem>

namespace platform {

// Writes what the current OpenGL context has drawn into its back buffer as a PNG. Called after a
// frame's rendering and before the buffers swap, when the back buffer still holds that frame.
class Screenshot {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void SaveBackBuffer(const std::filesystem::path& file, int width, int height);
};

}  // namespace platform
