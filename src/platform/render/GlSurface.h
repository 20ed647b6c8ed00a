#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A window of its own with an OpenGL 3.3 core context, for tools and tests that draw without the
// game's runner (it works under Xvfb). Opening fails cleanly where no display or context exists.
class GlSurface {
public:
    GlSurface();
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    bool Open(int width, int height, bool vsync = false);
    int width() const;
    int height() const;
    void Present();
    void Finish();  // waits for the GPU (timing)
    // The back buffer as RGB rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
