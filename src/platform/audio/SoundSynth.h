#pragma once
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace platform {

// Renders a patch into a clip: every layer and note mixed, echo applied, peaks above full scale
// brought down to it.
class SoundSynth {
public:
    static std::shared_ptr<SoundClip> Render(const std::string& name, const SynthPatch& patch);
    static double Length(const SynthPatch& patch);
    // The clip Render would make, without its samples: the name and the length only.
    static std::shared_ptr<SoundClip> Outline(const std::string& name, const SynthPatch& patch);
};

}  // namespace platform
