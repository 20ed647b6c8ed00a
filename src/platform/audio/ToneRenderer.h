#pragma once
#include <vector>

#include "platform/audio/SynthPatch.h"

namespace platform {

// Mixes one tone layer into a sample buffer at `sampleRate`, starting at layer.start. With `wrap`
// the samples past the buffer's end continue at its start (seamless music loops); without it they
// are dropped.
class ToneRenderer {
public:
    static void Mix(const ToneLayer& layer, std::vector<float>& out, int sampleRate, bool wrap);
};

}  // namespace platform
