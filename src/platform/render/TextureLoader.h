#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

// PNG assets as GL textures (needs a current GL context). Rows are flipped on upload so that
// v = 0 is the picture's bottom edge, like every mesh and quad of the renderer.
class TextureLoader {
public:
    // Throws AssetError when the file is missing or not an image.
    static std::shared_ptr<Texture> Load(const std::string& assetPath);
    // A single-channel coverage bitmap shown as white with that alpha (the glyph atlas).
    static std::shared_ptr<Texture> FromCoverage(const unsigned char* pixels, int width, int height);
    // Straight-alpha RGBA8 rows, top row first (the sprite atlas's layout), flipped on upload.
    static std::shared_ptr<Texture> FromRgbaTopDown(const unsigned char* pixels, int width, int height);
    static std::shared_ptr<Texture> White();
};

}  // namespace platform
