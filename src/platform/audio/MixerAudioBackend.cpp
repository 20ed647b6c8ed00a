/*
 * Opens the SDL_mixer device, then ties the voice ids it hands out to mixer channels and plays one
 * music stream beside them. StartVoice stamps a fresh id on the channel the mixer picked, and the
 * other voice calls look the channel up again by that id. Open does the device set-up before an
 * object exists, and the destructor undoes it in reverse order. Chunks are cached by clip address,
 * so a clip must stay alive and in place while this back end uses it.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferSamples = 1024;  // about 23 ms: short enough for gunfire to feel immediate

// Gain 0.5 gives half of MIX_MAX_VOLUME; a gain above 1 is clamped and plays no louder than 1.
int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Level of the left side; the caller passes -pan for the right. Pan 0.5 gives 128 on the left,
// while Side(-0.5) clamps to 255 on the right, so panning only lowers the far side.
Uint8 Side(float pan) {
    return static_cast<Uint8>(std::lround(255 * std::clamp(1 - pan, 0.0f, 1.0f)));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("MixerAudioBackend : cannot start SDL audio: ", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Log::Warn("MixerAudioBackend : cannot open the sound device: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their chunks are freed, and chunks and music go before the device
    // closes.
    Mix_HaltChannel(-1);
    StopMusic();
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const SoundClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Error("MixerAudioBackend : cannot load '", clip.name, "': ", Mix_GetError());
    chunks_[&clip] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

void MixerAudioBackend::PlayMusic(const std::string& name, const SoundClip& clip, float gain,
                                  double offsetSeconds, bool loop) {
    StopMusic();
    // The stream reads the clip's WAV image while it plays; the clip lives in the manager's library.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size()));
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
        Log::Error("MixerAudioBackend : cannot load music '", name, "': ", Mix_GetError());
        return;
    }
    SetMusicGain(gain);
    // Mix_PlayMusic counts plays, so 1 means once, while Mix_PlayChannel in StartVoice counts
    // repeats, so 0 means once. In both, -1 loops without end.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        Log::Error("MixerAudioBackend : cannot play music '", name, "': ", Mix_GetError());
        return;
    }
    if (offsetSeconds > 0 && Mix_SetMusicPosition(offsetSeconds) != 0)
        Log::Warn("MixerAudioBackend : cannot start '", name, "' at ", offsetSeconds, " s: ", Mix_GetError());
}

void MixerAudioBackend::StopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudioBackend::SetMusicGain(float gain) {
    Mix_VolumeMusic(MixVolume(gain));
}

int MixerAudioBackend::StartVoice(const VoiceStart& voice) {
    Mix_Chunk* chunk = voice.clip ? ChunkFor(*voice.clip) : nullptr;
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    // A negative channel means the mixer could not play the chunk. The 0 returned then is never a
    // started voice's id, as those begin at 1.
    if (channel < 0 || channel >= kChannels) return 0;
    const int id = nextVoice_++;
    channelVoice_[channel] = id;
    // The id must be stamped before this call, because SetVoice finds the channel through it.
    SetVoice(id, voice.gain, voice.pan);
    return id;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::SetVoice(int voice, float gain, float pan) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_Volume(channel, MixVolume(gain));
    Mix_SetPanning(channel, Side(pan), Side(-pan));
}

void MixerAudioBackend::StopVoice(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

bool MixerAudioBackend::IsVoicePlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A channel that has run out keeps its stamp until it is reused, so the mixer must be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel);
}

}  // namespace platform
