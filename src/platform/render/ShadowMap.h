#pragma once
#include "platform/render/FrameLighting.h"
#include "platform/render/RenderView.h"

namespace platform {

// Internal to the renderer: the depth texture of the directional light and the light's view,
// a box around the part of the world the camera looks at, snapped to whole texels so that
// shadow edges stay still while the camera moves.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes (or remakes, when the size changed) the depth texture and framebuffer.
    bool Prepare(int resolution);
    static RenderView LightView(const FrameLighting& lighting, const RenderView& camera, int resolution);
    // How deep the light's view reaches along the light: no shadow travels further.
    static float Reach(const FrameLighting& lighting) { return lighting.shadowDistance * 3.0f; }

    unsigned texture() const { return texture_; }
    unsigned framebuffer() const { return framebuffer_; }
    int resolution() const { return resolution_; }

private:
    void Release();
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int resolution_ = 0;
};

}  // namespace platform
