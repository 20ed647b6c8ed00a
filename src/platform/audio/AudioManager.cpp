/*
 * Works out how loud and how far to one side each sound plays, and passes the result to an audio
 * back end. Start records a voice under a new handle, and AfterLateUpdate then drops ended voices
 * and moves positional ones each time it runs. A voice's gain is the product of its own volume,
 * the category, mix and master volumes and a distance fade, recomputed whenever one of these
 * changes. Music is kept apart from the voices as a single current track with its own volume and
 * mute.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/DeferredAudioBackend.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {
namespace {
constexpr float kPanWidth = 0.8f;  // a sound straight to one side still reaches the other ear a little
constexpr float kNearest = 0.01f;  // inverse rolloff: no division by a zero distance
}  // namespace

AudioManager::AudioManager(std::unique_ptr<AudioBackend> backend, const std::string& folder)
    : backend_(std::move(backend)), library_(std::make_unique<AudioLibrary>()) {
    // With this fallback the other methods can use backend_ without a null check.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    // Has to come before PrepareInBackground, which queues what the table holds. A faulty
    // description throws from here, so no manager is created.
    library_->Load(folder);
    // Remembered so that AfterLateUpdate can notice a back end that becomes silent later.
    silent_ = backend_->IsSilent();
    if (!silent_) library_->PrepareInBackground();
    Log::Info("AudioManager : ", library_->size(), " audio items, ", backend_->Name(), " back end");
}

AudioManager::~AudioManager() {
    StopAllSounds();
    backend_->StopMusic();
}

std::unique_ptr<AudioBackend> AudioManager::CreateBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    // Passes a function that opens the mixer instead of an opened one, which leaves the moment of
    // opening to the deferred back end.
    return std::make_unique<DeferredAudioBackend>(
        []() -> std::unique_ptr<AudioBackend> { return MixerAudioBackend::Open(); });
}

AudioManager* AudioManager::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<AudioManager>() : nullptr;
}

// The set remembers reported names, so a sound requested each frame under a wrong name logs one
// error, not a stream of them.
const AudioItem* AudioManager::Known(const std::string& name) {
    const AudioItem* item = library_->Find(name);
    if (!item && reportedUnknown_.insert(name).second)
        Log::Error("AudioManager : no audio item named '", name, "'");
    return item;
}

float AudioManager::MusicGain() const {
    const AudioItem* item = library_->Find(music_);
    if (musicMuted_ || !item) return 0;
    // For example, a call volume of 0.5, an item volume of 0.8 and an effective category volume of
    // 0.5 give 0.2.
    return musicVolume_ * item->volume * EffectiveVolume("Music");
}

void AudioManager::PlayMusic(const std::string& name, float volume, float startOffsetSeconds) {
    const AudioItem* item = Known(name);
    // An unknown name leaves the current track playing.
    if (!item) return;
    auto clip = Sound(name);
    // The name and volume are stored first because MusicGain reads them for the call below. A
    // muted track still starts, at gain 0, so that unmuting can bring it in.
    music_ = name;
    musicVolume_ = std::max(0.0f, volume);
    // In a clip of 30 seconds, an offset of 45 becomes 30 and one of -1 becomes 0.
    const double offset = std::clamp(static_cast<double>(startOffsetSeconds), 0.0, clip->seconds());
    backend_->PlayMusic(name, *clip, MusicGain(), offset, item->loop);
}

void AudioManager::StopMusic() {
    music_.clear();
    backend_->StopMusic();
}

void AudioManager::MuteMusic(bool muted) {
    // Only the gain changes; the track itself is not stopped.
    musicMuted_ = muted;
    if (!music_.empty()) backend_->SetMusicGain(MusicGain());
}

AudioHandle AudioManager::PlaySound(const std::string& name, float volume) {
    return Start(name, volume, false, nullptr, nullptr);
}

AudioHandle AudioManager::PlayLoop(const std::string& name, float volume) {
    return Start(name, volume, true, nullptr, nullptr);
}

AudioHandle AudioManager::PlayAt(const std::string& name, Transform& follow, float volume) {
    // Only positional plays take the loop setting from the item; PlaySound and PlayLoop fix it
    // themselves. An unknown name gives false here and is reported by Start.
    const AudioItem* item = library_->Find(name);
    return Start(name, volume, item && item->loop, &follow, nullptr);
}

AudioHandle AudioManager::PlayAt(const std::string& name, const Vector3& position, float volume) {
    const AudioItem* item = library_->Find(name);
    return Start(name, volume, item && item->loop, nullptr, &position);
}

AudioHandle AudioManager::Start(const std::string& name, float volume, bool loop, Transform* follow,
                                const Vector3* at) {
    const AudioItem* item = Known(name);
    if (!item) return {};
    auto clip = Sound(name);
    Voice v;
    v.name = name;
    v.category = item->category;
    // Holds just the factors that stay fixed for this voice. Category, mix and master volumes can
    // change while it plays, so Spatialize multiplies them in each time.
    v.volume = std::max(0.0f, volume) * item->volume;
    v.loop = loop;
    v.positional = follow || at;
    // Records that there was a target, so that a null follow can later be told apart from a voice
    // that never had one.
    v.follows = follow != nullptr;
    v.follow = follow;
    v.position = follow ? follow->position() : (at ? *at : Vector3(0, 0, 0));
    v.minDistance = item->minDistance;
    v.maxDistance = item->maxDistance;
    v.inverse = item->rolloff == AudioRolloff::Inverse;
    // The raw clip pointer stays valid after this function because the library keeps its own
    // reference to the clip.
    VoiceStart start{name, item->category, clip.get(), 0, 0, loop, std::nullopt};
    if (v.positional) start.position = v.position;
    // Done before the voice starts, so it begins at its proper gain and pan instead of jumping
    // there at the next update.
    Spatialize(v, start.gain, start.pan);
    v.backendId = backend_->StartVoice(start);
    if (v.backendId == 0) return {};  // every channel busy: the sound is dropped
    // Handles count up on their own, apart from the back end's ids, so the handle of an ended
    // voice finds nothing instead of a newer voice.
    const AudioHandle handle{nextHandle_++};
    voices_[handle.id] = std::move(v);
    return handle;
}

void AudioManager::Spatialize(const Voice& v, float& gain, float& pan) const {
    gain = v.volume * EffectiveVolume(v.category);
    pan = 0;
    AudioListener* listener = v.positional ? AudioListener::Active() : nullptr;
    // Without an enabled listener a positional sound plays unfaded and centred, like any other.
    if (!listener) return;
    const Transform* ears = listener->transform();
    const Vector3 offset = v.position - ears->position();
    const float d = glm::length(offset);
    // With distances 2 and 40, the linear fade at 21 is 1 - 19/38 = 0.5. The inverse fade at 8 is
    // 2/8 = 0.25 and stays at 2/40 = 0.05 from 40 on. Both give 1 up to distance 2.
    float fade;
    if (v.inverse)
        fade = std::max(v.minDistance, kNearest) /
               std::clamp(d, std::max(v.minDistance, kNearest), v.maxDistance);
    else
        fade = std::clamp(1 - (d - v.minDistance) / (v.maxDistance - v.minDistance), 0.0f, 1.0f);
    gain *= fade;
    // A sound straight to the right gives 0.8, one straight ahead 0. At nearly no distance there
    // is no direction to divide out, so the pan stays centred.
    if (d > kNearest) pan = kPanWidth * glm::dot(offset / d, ears->right());
}

void AudioManager::Stop(AudioHandle handle) {
    auto it = voices_.find(handle.id);
    if (it == voices_.end()) return;
    backend_->StopVoice(it->second.backendId);
    voices_.erase(it);
}

void AudioManager::StopAllSounds() {
    for (auto& [id, v] : voices_) backend_->StopVoice(v.backendId);
    voices_.clear();
}

bool AudioManager::IsPlaying(AudioHandle handle) const {
    auto it = voices_.find(handle.id);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    if (v.follows && v.loop && !v.follow) return false;  // stopped at the next update
    return backend_->IsVoicePlaying(v.backendId);
}

void AudioManager::SetCategoryVolume(const std::string& category, float volume) {
    categoryVolume_[category] = std::clamp(volume, 0.0f, 1.0f);
    // The current track is not among the voices, so it is updated separately.
    if (category == "Music" && !music_.empty()) backend_->SetMusicGain(MusicGain());
    for (auto& [id, v] : voices_) {
        if (v.category != category) continue;
        float gain = 0, pan = 0;
        Spatialize(v, gain, pan);
        backend_->SetVoice(v.backendId, gain, pan);
    }
}

float AudioManager::GetCategoryVolume(const std::string& category) const {
    auto it = categoryVolume_.find(category);
    return it == categoryVolume_.end() ? 1.0f : it->second;
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    RefreshGains();
}

// A second factor per category, stored apart from the category volume so that GetCategoryVolume
// still returns what was set there.
void AudioManager::SetMixGain(const std::string& category, float gain) {
    mixGain_[category] = std::clamp(gain, 0.0f, 1.0f);
    RefreshGains();
}

float AudioManager::GetMixGain(const std::string& category) const {
    auto it = mixGain_.find(category);
    return it == mixGain_.end() ? 1.0f : it->second;
}

void AudioManager::SetSilenced(bool silenced) {
    // The stored volumes are left alone, so ending the silence restores the earlier levels.
    silenced_ = silenced;
    RefreshGains();
}

float AudioManager::EffectiveVolume(const std::string& category) const {
    if (silenced_) return 0;
    return GetCategoryVolume(category) * GetMixGain(category) * masterVolume_;
}

void AudioManager::RefreshGains() {
    if (!music_.empty()) backend_->SetMusicGain(MusicGain());
    // Covers voices without a position too, since AfterLateUpdate refreshes only positional ones.
    for (auto& [id, v] : voices_) {
        float gain = 0, pan = 0;
        Spatialize(v, gain, pan);
        backend_->SetVoice(v.backendId, gain, pan);
    }
}

bool AudioManager::HasItem(const std::string& name) const {
    return library_->Find(name) != nullptr;
}

void AudioManager::Preload(const std::string& name) {
    // The clip is made on the calling thread if it is not ready, and the library keeps it for the
    // first play.
    if (Known(name) && !backend_->IsSilent()) library_->Clip(name);
}

void AudioManager::Prefer(const std::string& name) {
    if (!backend_->IsSilent()) library_->Prefer(name);
}

// Callers check the name with Known first: an unknown one gives null here, and PlayMusic
// dereferences the result.
std::shared_ptr<const SoundClip> AudioManager::Sound(const std::string& name) {
    // Nothing is heard from a silent back end: synthesizing would only hold up the frame.
    return backend_->IsSilent() ? library_->Outline(name) : library_->Clip(name);
}

void AudioManager::AfterLateUpdate() {
    backend_->Update(Time::unscaledDeltaTime);
    // The device turned out missing: what the worker would still make is never heard.
    if (!silent_ && backend_->IsSilent()) {
        // Marks the change as handled, so the worker is told to stop only once.
        silent_ = true;
        library_->CancelPreparing();
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const bool lostTarget = v.follows && !v.follow;
        // A loop whose target is gone would never end by itself, so it is stopped here. A sound
        // that plays once finishes at the last position it was given.
        if (!backend_->IsVoicePlaying(v.backendId) || (lostTarget && v.loop)) {
            backend_->StopVoice(v.backendId);
            it = voices_.erase(it);
            continue;
        }
        if (v.positional) {
            if (v.follow) v.position = v.follow->position();
            float gain = 0, pan = 0;
            Spatialize(v, gain, pan);
            backend_->SetVoice(v.backendId, gain, pan);
        }
        ++it;
    }
}

}  // namespace platform
