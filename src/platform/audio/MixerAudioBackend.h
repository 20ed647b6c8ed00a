#pragma once
// Internal to the audio module: the SDL_mixer back end.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// Plays clips on SDL_mixer's channels and music stream. Chunks are made once per clip from the
// clip's WAV image (SDL_mixer converts to the device format); voice ids are stamped per channel, so
// a stale id of a reused channel reads as stopped.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the sound device; null (with the reason logged) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* Name() const override { return "SDL_mixer"; }
    void PlayMusic(const std::string& name, const SoundClip& clip, float gain, double offsetSeconds,
                   bool loop) override;
    void StopMusic() override;
    void SetMusicGain(float gain) override;
    int StartVoice(const VoiceStart& voice) override;
    void SetVoice(int voice, float gain, float pan) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const SoundClip& clip);
    int ChannelOf(int voice) const;

    std::map<const SoundClip*, Mix_Chunk*> chunks_;
    std::vector<int> channelVoice_ = std::vector<int>(kChannels, 0);
    int nextVoice_ = 1;
    _Mix_Music* music_ = nullptr;
};

}  // namespace platform
