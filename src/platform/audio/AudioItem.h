#pragma once
#include <string>

namespace platform {

enum class AudioRolloff { Linear, Inverse };

// What the manager knows of a named item besides its sound: where its volume comes from, whether
// it loops, and how a positional play of it fades with distance.
struct AudioItem {
    std::string name;
    std::string category = "SFX";  // "Music", "SFX" or "SFX3D"
    float volume = 1;
    bool loop = false;
    float minDistance = 2;   // full volume up to here
    float maxDistance = 40;  // silent from here (linear); the quietest point (inverse)
    AudioRolloff rolloff = AudioRolloff::Linear;
    std::string file;  // the asset that describes it, for messages
};

}  // namespace platform
