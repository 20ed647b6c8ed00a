#pragma once
#include <optional>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/core/Math.h"

namespace platform {

// What a voice is started with: gains here are final (item, call, category and distance applied).
struct VoiceStart {
    std::string name;
    std::string category;
    const SoundClip* clip = nullptr;
    float gain = 1;
    float pan = 0;  // -1 left .. 1 right
    bool loop = false;
    std::optional<Vector3> position;
};

// Where the AudioManager's decisions become sound: SDL_mixer, or the null back end of headless runs
// and tests. Voice ids are the back end's own, > 0; 0 means the voice could not start.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // True for the null back end: nothing is heard, so nothing needs synthesizing ahead of time.
    virtual bool IsSilent() const { return false; }

    virtual void PlayMusic(const std::string& name, const SoundClip& clip, float gain, double offsetSeconds,
                           bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicGain(float gain) = 0;

    virtual int StartVoice(const VoiceStart& voice) = 0;
    virtual void SetVoice(int voice, float gain, float pan) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual bool IsVoicePlaying(int voice) const = 0;

    // Once per frame, with the real time that passed.
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace platform
