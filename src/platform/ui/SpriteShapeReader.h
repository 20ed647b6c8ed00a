#pragma once
// Reads authored vector sprites from JSON. Internal to the UI module (includes nlohmann-json).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/SpriteShape.h"

namespace platform {

class SpriteShapeReader {
public:
    SpriteShapeReader(std::string file) : file_(std::move(file)) {}
    // One shape object: {"type": "ring", "center": [64, 64], "radius": 60, "width": 8, "color": "#FFF"}.
    // Stars and gears come out as polygons. Throws AssetError.
    SpriteShape Read(const nlohmann::json& j, const std::string& pointer) const;
    Vector2 Point(const nlohmann::json& j, const std::string& pointer) const;
    float Number(const nlohmann::json& j, const char* key, const std::string& pointer, float fallback) const;
    Color ColorOf(const nlohmann::json& j, const std::string& pointer) const;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

private:
    std::vector<Vector2> Star(const nlohmann::json& j, const std::string& pointer) const;
    std::vector<Vector2> Gear(const nlohmann::json& j, const std::string& pointer) const;
    std::string file_;
};

}  // namespace platform
