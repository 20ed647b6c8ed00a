/*
 * Calls go to a null back end until a worker thread has opened a device, and to that device from
 * then on. Update checks for the worker's result through Adopt, so the switch happens on the
 * calling thread, between frames. Until then music_ mirrors the current track and its running
 * position, which is what lets the device resume it.
 */
#include "platform/audio/DeferredAudioBackend.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

DeferredAudioBackend::DeferredAudioBackend(Opener open) {
    worker_ = std::thread([this, open = std::move(open)] {
        std::unique_ptr<AudioBackend> device = open();
        std::lock_guard lock(mutex_);
        opened_ = std::move(device);
        done_ = true;
    });
}

DeferredAudioBackend::~DeferredAudioBackend() {
    // The worker writes to members through this, so it must finish before they are destroyed.
    if (worker_.joinable()) worker_.join();
    voices_.clear();
    if (device_) device_->StopMusic();
}

void DeferredAudioBackend::WaitForDevice() {
    if (worker_.joinable()) worker_.join();
    Adopt();
}

void DeferredAudioBackend::Adopt() {
    if (device_ || failed_ || !done_) return;
    // done_ is the last thing the worker sets, so this join does not hold up a frame.
    if (worker_.joinable()) worker_.join();
    {
        std::lock_guard lock(mutex_);
        device_ = std::move(opened_);
    }
    if (!device_) {
        failed_ = true;
        Log::Warn("AudioManager : no sound device could be opened; the game runs silently");
        return;
    }
    Log::Info("AudioManager : ", device_->Name(), " back end ready");
    // Voices started meanwhile are short one-shots or loops the game restarts; only music carries over.
    for (auto& [id, voice] : voices_) voice.on->StopVoice(voice.id);
    voices_.clear();
    null_.StopMusic();
    if (!music_) return;
    const Music m = *music_;
    music_.reset();
    const double length = m.clip->seconds();
    double at = m.position;
    // A 12 second loop that has run for 30 seconds resumes at 6; a one-shot already past its end
    // is not started again.
    if (m.loop && length > 0) at = std::fmod(at, length);
    if (at < length || m.loop) device_->PlayMusic(m.name, *m.clip, m.gain, at, m.loop);
}

void DeferredAudioBackend::PlayMusic(const std::string& name, const SoundClip& clip, float gain,
                                     double offsetSeconds, bool loop) {
    // Only the clip's address is kept, so the clip must stay alive until Adopt has used it.
    if (!device_) music_ = Music{name, &clip, gain, offsetSeconds, loop};
    Current().PlayMusic(name, clip, gain, offsetSeconds, loop);
}

void DeferredAudioBackend::StopMusic() {
    music_.reset();
    Current().StopMusic();
}

void DeferredAudioBackend::SetMusicGain(float gain) {
    if (music_) music_->gain = gain;
    Current().SetMusicGain(gain);
}

int DeferredAudioBackend::StartVoice(const VoiceStart& voice) {
    AudioBackend& on = Current();
    const int id = on.StartVoice(voice);
    if (id == 0) return 0;
    // An id of 0 means nothing started and is never stored; nextVoice_ begins at 1 to keep the two
    // apart.
    voices_[nextVoice_] = {&on, id};
    return nextVoice_++;
}

void DeferredAudioBackend::SetVoice(int voice, float gain, float pan) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.on->SetVoice(it->second.id, gain, pan);
}

void DeferredAudioBackend::StopVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.on->StopVoice(it->second.id);
    voices_.erase(it);
}

bool DeferredAudioBackend::IsVoicePlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.on->IsVoicePlaying(it->second.id);
}

void DeferredAudioBackend::Update(double realSeconds) {
    // Counted before Adopt, so a device adopted in this frame starts with the frame's time
    // included.
    if (music_) music_->position += realSeconds;
    Current().Update(realSeconds);
    Adopt();
}

}  // namespace platform
