/*
 * Hands an address to SDL_OpenURL once IsWebAddress accepts it. Open stores the accepted address
 * before it looks at the record-only switch, so lastOpened reports it in both modes, even when SDL
 * then fails.
 */
#include "platform/services/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace platform {

namespace {
bool gRecordOnly = false;
std::string gLast;

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}
}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
    const bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
    return scheme && clean && url.find("://") + 3 < url.size();
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warn("UrlOpener : not a web address, not opened: ", url);
        return false;
    }
    gLast = url;
    if (gRecordOnly) {
        Log::Info("UrlOpener : would open ", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("UrlOpener : could not open ", url, ": ", SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetRecordOnly(bool recordOnly) {
    gRecordOnly = recordOnly;
}

const std::string& UrlOpener::lastOpened() {
    return gLast;
}

}  // namespace platform
