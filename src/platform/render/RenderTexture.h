#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

// A texture cameras can draw into (the minimap, previews). Its GL objects are made on first use
// by the renderer; headless it keeps only its size and id stays 0.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(0, width, height) {}
    ~RenderTexture() override;

    // Makes the colour texture, depth buffer and framebuffer when missing (needs a GL context).
    bool Create();
    bool IsCreated() const { return framebuffer_ != 0; }
    unsigned framebuffer() const { return framebuffer_; }
    // The pixels as RGBA8, row 0 first (GL's bottom row); empty when it was never drawn.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace platform
