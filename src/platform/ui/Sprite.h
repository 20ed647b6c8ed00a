#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

// A named picture in the sprite atlas: which texture, where in it (uv with v down, the upper-left
// corner first), its size in pixels, and the border (left, bottom, right, top, in pixels) that
// sliced images keep unstretched.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    Vector2 size{0, 0};
    Vector4 border{0, 0, 0, 0};
};

}  // namespace platform
