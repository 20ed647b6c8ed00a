#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The silent back end of headless runs, tests and machines without a sound device. It keeps what
// the manager asked for: the latest plays in order with a count of every play per name, the voices
// still sounding with their current gain (a one-shot ends when its clip's length of real time has
// passed), and the music. A long headless run thus keeps a bounded record, not every sound.
class NullAudioBackend final : public AudioBackend {
public:
    struct Play {
        std::string name, category;
        float gain = 0;
        bool loop = false;
        bool music = false;
        std::optional<Vector3> position;
    };
    struct Voice {
        std::string name;
        float gain = 0, pan = 0;
        bool loop = false;
        double remaining = 0;
    };

    const char* Name() const override { return "null"; }
    bool IsSilent() const override { return true; }
    void PlayMusic(const std::string& name, const SoundClip& clip, float gain, double offsetSeconds,
                   bool loop) override;
    void StopMusic() override { music_.clear(); }
    void SetMusicGain(float gain) override { musicGain_ = gain; }
    int StartVoice(const VoiceStart& voice) override;
    void SetVoice(int voice, float gain, float pan) override;
    void StopVoice(int voice) override { voices_.erase(voice); }
    bool IsVoicePlaying(int voice) const override { return voices_.count(voice) > 0; }
    void Update(double realSeconds) override;

    // Plays kept in order; older ones are dropped (still counted) past this many.
    static constexpr std::size_t kKeptPlays = 256;

    const std::deque<Play>& plays() const { return plays_; }
    // Every play of that name since the last ClearPlays, kept or dropped.
    int PlayCount(const std::string& name) const;
    void ClearPlays();
    const std::map<int, Voice>& voices() const { return voices_; }
    const std::string& music() const { return music_; }  // empty when none plays
    float musicGain() const { return musicGain_; }
    double musicOffset() const { return musicOffset_; }

private:
    void Record(Play play);

    std::deque<Play> plays_;
    std::map<std::string, int> playCounts_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::string music_;
    float musicGain_ = 0;
    double musicOffset_ = 0;
    double musicRemaining_ = 0;
    bool musicLoops_ = false;
};

}  // namespace platform
