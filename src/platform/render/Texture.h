#pragma once
#include <memory>

namespace platform {

// A GPU texture the renderer and the UI both draw from (sprites, render targets such as the
// minimap or a zone preview). In a headless run there is no GL: id stays 0 and only the size is kept.
class Texture {
public:
    Texture(unsigned glId, int width, int height) : id_(glId), width_(width), height_(height) {}
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    unsigned id_;
    int width_;
    int height_;
};

}  // namespace platform
