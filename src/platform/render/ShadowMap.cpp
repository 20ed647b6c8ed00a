/*
 * Owns a square depth-only framebuffer and computes the light's orthographic view to draw into it.
 * Prepare needs a current GL context, while LightView is plain arithmetic. Give both the same
 * resolution, or the texel snapping will not match the map.
 */
#include "platform/render/ShadowMap.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed names make a repeated call harmless; Prepare, its failure path and the destructor all
    // come through here.
    framebuffer_ = texture_ = 0;
    resolution_ = 0;
}

bool ShadowMap::Prepare(int resolution) {
    if (framebuffer_ && resolution == resolution_) return true;
    Release();
    resolution_ = resolution;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a depth comparison, passing where the reference is no
    // farther than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing to and reading from colour are both turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("ShadowMap : depth framebuffer of ", resolution, " is incomplete; shadows are off");
        // Clearing the names makes the next Prepare try again instead of taking the failed
        // framebuffer as ready.
        Release();
    }
    return ok;
}

RenderView ShadowMap::LightView(const FrameLighting& lighting, const RenderView& camera, int resolution) {
    const float extent = lighting.shadowDistance;
    // Within about 8 degrees of vertical the light nearly lines up with Up, which would leave the
    // roll undefined, so Forward takes over.
    const Quaternion rotation = math::LookRotation(
        lighting.lightDirection, std::abs(lighting.lightDirection.y) > 0.99f ? math::Forward() : math::Up());
    // The middle of the shadowed stretch: half the distance ahead, on the camera's sight line.
    Vector3 focus = camera.position + camera.forward() * (extent * 0.5f);
    // Snap the focus to whole texels in the light's plane.
    const float texel = extent / static_cast<float>(resolution);
    const Quaternion inverse = glm::inverse(rotation);
    Vector3 local = inverse * focus;
    // At distance 40 and resolution 2048 a texel is about 0.0195, so 1.03 snaps down to 1.015625.
    // Z is left alone because moving along the light does not shift texels.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    focus = rotation * local;
    // With distance 40 the eye sits 60 behind the focus and the far plane is at 120, so the focus
    // is halfway through a box 40 wide.
    const Vector3 eye = focus - lighting.lightDirection * (extent * 1.5f);
    return RenderView::Orthographic(eye, rotation, extent * 0.5f, 1.0f, 0.1f, Reach(lighting));
}

}  // namespace platform
