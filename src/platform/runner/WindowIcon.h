#pragma once
// The window's icon: a PNG asset decoded to RGBA rows and handed to SDL. The game opens without an
// icon when the file is missing or unreadable; that is worth a warning, not a failed start.
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // rows from the top, 4 bytes a pixel
};

class WindowIcon {
public:
    static constexpr const char* kAsset = "icons/zintra.png";

    // Throws AssetError when the file is missing or not a PNG.
    static IconPixels Load(const std::string& assetPath);
    // Sets the icon; false (with a warning) when it cannot.
    static bool Apply(SDL_Window* window, const std::string& assetPath = kAsset);
};

}  // namespace platform
