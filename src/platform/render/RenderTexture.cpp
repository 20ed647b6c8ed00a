/*
 * Makes an offscreen colour and depth target on demand and copies its colour back to memory. The
 * constructor stores only a size; Create and ReadPixels do the GL work and finish it with
 * framebuffer 0 bound, so a caller drawing elsewhere must bind its own again.
 */
#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace platform {

// The colour texture is left to the base destructor, which runs next and deletes id_. The zero
// tests avoid GL calls for an object that never had a context.
RenderTexture::~RenderTexture() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::Create() {
    if (framebuffer_) return true;
    // Tested before any GL name is made, so a bad size leaves nothing to free.
    if (width_ <= 0 || height_ <= 0) return false;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("RenderTexture : framebuffer of ", width_, "x", height_, " is incomplete");
    return complete;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    if (!framebuffer_) return {};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Keeps rows tightly packed to match the vector. At width 3 a row is 12 bytes; an alignment of
    // 8 would pad it to 16 and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

}  // namespace platform
