#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class AudioBackend;
class AudioLibrary;
class Transform;
struct AudioItem;
struct SoundClip;

// A playing sound, as returned by PlaySound, PlayLoop and PlayAt; empty when nothing started.
struct AudioHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioHandle&) const = default;
};

// The engine's audio service, a world system (it outlives scene changes and follows moving sounds
// after LateUpdate). It plays the named items of assets/audio in the categories "Music", "SFX" and
// "SFX3D", each with its own volume; one music item at a time. The same logic drives either back
// end: SDL_mixer on a desktop, the null back end headless, in tests and without a sound device.
// Game code reaches it through AudioManager::Current().
class AudioManager final : public WorldSystem {
public:
    // Reads the descriptions of `folder` at once (throws AssetError); synthesizes sounds on first use.
    AudioManager(std::unique_ptr<AudioBackend> backend, const std::string& folder = "audio");
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // SDL_mixer unless `headless`, opened on a worker (the null back end stands in meanwhile, and
    // for good, logged, when no sound device opens).
    static std::unique_ptr<AudioBackend> CreateBackend(bool headless);
    // The current world's manager, or null.
    static AudioManager* Current();

    // Replaces the music playing (the same name restarts it). Unknown names play nothing.
    void PlayMusic(const std::string& name, float volume = 1, float startOffsetSeconds = 0);
    void StopMusic();
    // Muted music keeps playing, silently.
    void MuteMusic(bool muted);
    bool musicMuted() const { return musicMuted_; }
    const std::string& currentMusic() const { return music_; }

    AudioHandle PlaySound(const std::string& name, float volume = 1);
    AudioHandle PlayLoop(const std::string& name, float volume = 1);
    // Positional: fades with the distance to the AudioListener. Following a transform, the sound
    // moves with it; when the object is destroyed a loop stops and a one-shot finishes where it was.
    // Loops when the item is described as a loop.
    AudioHandle PlayAt(const std::string& name, Transform& follow, float volume = 1);
    AudioHandle PlayAt(const std::string& name, const Vector3& position, float volume = 1);
    void StopLoop(AudioHandle handle) { Stop(handle); }
    void Stop(AudioHandle handle);
    void StopAllSounds();
    bool IsPlaying(AudioHandle handle) const;

    void SetCategoryVolume(const std::string& category, float volume);
    float GetCategoryVolume(const std::string& category) const;

    // The player's own mix, on top of the game's category volumes: a master volume, a gain per
    // category (the options' music and effects sliders) and a silence that leaves every volume as it
    // is (muted while the window is in the background). Each applies at once to what is playing.
    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    void SetMixGain(const std::string& category, float gain);
    float GetMixGain(const std::string& category) const;
    void SetSilenced(bool silenced);
    bool silenced() const { return silenced_; }
    // What a category's sounds are multiplied by now: category volume, mix gain and master.
    float EffectiveVolume(const std::string& category) const;

    bool HasItem(const std::string& name) const;
    // Synthesizes now what would otherwise be made on first use (e.g. behind a loading screen).
    void Preload(const std::string& name);
    // Makes `name` next on the worker that prepares every sound (a first screen's music).
    void Prefer(const std::string& name);
    AudioBackend& backend() { return *backend_; }
    AudioLibrary& library() { return *library_; }

    void AfterLateUpdate() override;

private:
    struct Voice {
        int backendId = 0;
        std::string name, category;
        float volume = 1;  // call volume times the item's
        bool loop = false;
        bool positional = false;
        bool follows = false;
        Ref<Transform> follow;
        Vector3 position{0, 0, 0};
        float minDistance = 0, maxDistance = 0;
        bool inverse = false;
    };

    const AudioItem* Known(const std::string& name);
    AudioHandle Start(const std::string& name, float volume, bool loop, Transform* follow, const Vector3* at);
    void Spatialize(const Voice& v, float& gain, float& pan) const;
    float MusicGain() const;
    std::shared_ptr<const SoundClip> Sound(const std::string& name);
    void RefreshGains();

    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<AudioLibrary> library_;
    std::map<std::string, float> categoryVolume_{{"Music", 1.0f}, {"SFX", 1.0f}, {"SFX3D", 1.0f}};
    std::map<int, Voice> voices_;
    std::set<std::string> reportedUnknown_;
    int nextHandle_ = 1;
    std::string music_;
    float musicVolume_ = 1;
    bool musicMuted_ = false;
    bool silent_ = false;  // the back end was found silent (and preparing sounds stopped)
    std::map<std::string, float> mixGain_;
    float masterVolume_ = 1;
    bool silenced_ = false;
};

}  // namespace platform
