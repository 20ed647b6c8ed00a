#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteShape.h"

namespace platform {

// Every UI sprite in one texture: the PNG files of a folder under the asset root and the vector
// sprites of its shapes.json, rasterised and packed when the atlas is loaded. Without a GL context
// the pixels stay on the CPU (the texture id is 0) and everything else works the same.
class SpriteAtlas {
public:
    static constexpr int kWidth = 1024;

    // Throws AssetError naming the file, the JSON path and the problem.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& folder = "sprites");
    // The game's atlas, loaded from "sprites" on first use; a broken one is logged once and empty.
    static SpriteAtlas& Shared();
    static void ResetShared();

    // Null (and a warning, once per name) when there is no such sprite.
    std::shared_ptr<const Sprite> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return sprites_.count(std::string(name)) > 0; }
    std::vector<std::string> Names() const;
    // The sprite's own pixels (RGBA8, straight alpha, top row first), for drawing it as a texture
    // of its own in the world; empty for a sprite of another atlas.
    std::vector<std::uint8_t> Cut(const Sprite& sprite, int& width, int& height) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // RGBA8, straight alpha
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Creates the GL texture; call with a current GL context. Idempotent.
    void Upload();

private:
    struct Source {
        std::string name;
        int w = 0, h = 0;
        std::vector<float> rgba;
        Vector4 border{0, 0, 0, 0};
    };
    static void ReadShapes(const std::string& folder, std::vector<Source>& out);
    static void DrawAll(const std::vector<std::vector<SpriteShape>>& drawings, std::vector<Source>& out,
                        std::size_t first);
    static void ReadPngs(const std::string& folder, std::vector<Source>& out);
    void PackAll(std::vector<Source>& sources);

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace platform
