/*
 * Decodes an image asset to RGBA pixels and sets them as a window's icon. Load reports failure by
 * throwing, and Apply turns that into a warning and false.
 */
#include "platform/runner/WindowIcon.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/core/Log.h"

namespace platform {

IconPixels WindowIcon::Load(const std::string& assetPath) {
    const std::string file = AssetDatabase::Resolve(assetPath).string();
    // The flip setting is global to stb_image, so it is set again before each load.
    stbi_set_flip_vertically_on_load(0);  // SDL's surfaces run from the top
    IconPixels icon;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    unsigned char* data = stbi_load(file.c_str(), &icon.width, &icon.height, &channels, 4);
    if (!data) throw AssetError(assetPath, "", std::string("cannot read the PNG: ") + stbi_failure_reason());
    icon.rgba.assign(data, data + static_cast<std::size_t>(icon.width) * icon.height * 4);
    stbi_image_free(data);
    return icon;
}

bool WindowIcon::Apply(SDL_Window* window, const std::string& assetPath) {
    if (!window) return false;
    IconPixels icon;
    try {
        icon = Load(assetPath);
    } catch (const AssetError& e) {
        Log::Warn("WindowIcon : the window keeps the default icon: ", e.what());
        return false;
    }
    // The surface borrows icon.rgba, so icon must outlive it. The pitch is in bytes: 64 pixels
    // make 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warn("WindowIcon : cannot make the icon's surface: ", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace platform
