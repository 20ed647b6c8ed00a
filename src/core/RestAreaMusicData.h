#pragma once
// A rest-area track: the audio item to play and the link its credit opens.
#include <string>

#include "platform/core/FieldVisitor.h"

struct RestAreaMusicData {
    std::string musicId;
    std::string url;

    void Fields(platform::FieldVisitor& v) {
        v("musicId", musicId);
        v("url", url);
    }
};
