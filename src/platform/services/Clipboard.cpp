/*
 * Stores the text before handing it to SDL, so lastText() also returns text the desktop refused.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::string gLast;
}

bool Clipboard::SetText(const std::string& text) {
    gLast = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warn("Clipboard : could not copy the text: ", SDL_GetError());
        return false;
    }
    return true;
}

// The reference sees later SetText calls; copy the string to keep its value.
const std::string& Clipboard::lastText() {
    return gLast;
}

}  // namespace platform
