#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Synthesized audio: mono 16-bit samples, and the same as a WAV file image for SDL_mixer.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<std::int16_t> samples;
    std::vector<std::uint8_t> wav;
    // An outline (for a back end that plays nothing) has no samples, only the length they would fill.
    std::size_t outlineFrames = 0;

    double seconds() const {
        return static_cast<double>(samples.empty() ? outlineFrames : samples.size()) / kSampleRate;
    }
};

}  // namespace platform
