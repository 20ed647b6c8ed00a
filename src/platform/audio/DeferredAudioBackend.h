#pragma once
// Internal to the audio module: the sound device opened on a worker thread.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

namespace platform {

// Probing and opening a sound device takes a quarter second or more (longer where there is none),
// so it runs on a worker while the first screens show. Until the device is there, sounds play on
// a null back end; the first frame after it opened, the music playing then moves over at the point
// it has reached. Without a device the game stays on the null back end and counts as silent from
// then on. Voice ids are this back end's own, so ids handed out before the move stay valid.
class DeferredAudioBackend final : public AudioBackend {
public:
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;
    explicit DeferredAudioBackend(Opener open);
    ~DeferredAudioBackend() override;  // waits for the worker
    DeferredAudioBackend(const DeferredAudioBackend&) = delete;
    DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

    const char* Name() const override { return device_ ? device_->Name() : "deferred"; }
    bool IsSilent() const override { return failed_; }

    void PlayMusic(const std::string& name, const SoundClip& clip, float gain, double offsetSeconds,
                   bool loop) override;
    void StopMusic() override;
    void SetMusicGain(float gain) override;
    int StartVoice(const VoiceStart& voice) override;
    void SetVoice(int voice, float gain, float pan) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void Update(double realSeconds) override;

    // Blocks until the worker is done and adopts what it opened (tests; a frame does it by itself).
    void WaitForDevice();

private:
    struct Music {
        std::string name;
        const SoundClip* clip = nullptr;
        float gain = 1;
        double position = 0;  // seconds into the clip
        bool loop = false;
    };
    struct Voice {
        AudioBackend* on = nullptr;
        int id = 0;
    };
    AudioBackend& Current() { return device_ ? *device_ : static_cast<AudioBackend&>(null_); }
    void Adopt();

    NullAudioBackend null_;
    std::unique_ptr<AudioBackend> device_;  // once adopted
    std::unique_ptr<AudioBackend> opened_;  // the worker's result, guarded by mutex_
    std::mutex mutex_;
    std::atomic<bool> done_{false};
    bool failed_ = false;
    std::optional<Music> music_;  // what plays, while the null back end stands in
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::thread worker_;
};

}  // namespace platform
