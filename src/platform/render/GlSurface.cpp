/*
 * Opens an SDL window with a GL context and reads its picture back. Open must succeed before
 * Present, Finish or ReadPixels are used, since these work on the window and context it creates.
 * Impl keeps the SDL types out of the header.
 */
#include "platform/render/GlSurface.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

struct GlSurface::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool started = false;
    int width = 0, height = 0;
};

GlSurface::GlSurface() : impl_(std::make_unique<Impl>()) {}

// The context goes before its window and the video subsystem last. The checks cover an Open that
// stopped halfway, so Open itself needs no clean-up on failure.
GlSurface::~GlSurface() {
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlSurface::Open(int width, int height, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("GlSurface : no video: ", SDL_GetError());
        return false;
    }
    impl_->started = true;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl_->window = SDL_CreateWindow("Zintra render", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_OPENGL);
    if (!impl_->window) {
        Log::Error("GlSurface : no window: ", SDL_GetError());
        return false;
    }
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        Log::Error("GlSurface : no OpenGL 3.3 core context: ", SDL_GetError());
        return false;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    // The drawable is measured in pixels and can differ from the requested size, so ReadPixels
    // relies on this one.
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    return true;
}

int GlSurface::width() const {
    return impl_->width;
}
int GlSurface::height() const {
    return impl_->height;
}

void GlSurface::Present() {
    SDL_GL_SwapWindow(impl_->window);
}

void GlSurface::Finish() {
    glFinish();
}

// Call it before Present: the back buffer's content is undefined after a swap. The window's own
// framebuffer must be bound, as GL_BACK does not exist in a framebuffer object.
std::vector<std::uint8_t> GlSurface::ReadPixels() const {
    const int w = impl_->width, h = impl_->height;
    const std::size_t row = static_cast<std::size_t>(w) * 3;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(h)), flipped(pixels.size());
    // By default GL pads rows to 4 bytes: a 3 pixel row would take 12 bytes instead of the 9
    // reserved here, overrunning the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers the bottom row first, so row 0 of the result is copied from row h - 1.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.data() + row * static_cast<std::size_t>(h - 1 - y), row,
                    flipped.data() + row * static_cast<std::size_t>(y));
    return flipped;
}

}  // namespace platform
