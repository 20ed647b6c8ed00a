/*
 * Records play requests and counts down time instead of making sound. PlayMusic and StartVoice log
 * each request through Record and set up the state that Update then runs down by real seconds.
 * Unless Update is called, a voice lasts until it is stopped, and music until it is stopped or
 * replaced.
 */
#include "platform/audio/NullAudioBackend.h"

#include <limits>
#include <utility>

namespace platform {

void NullAudioBackend::PlayMusic(const std::string& name, const SoundClip& clip, float gain,
                                 double offsetSeconds, bool loop) {
    Record({name, "Music", gain, loop, true, std::nullopt});
    music_ = name;
    musicGain_ = gain;
    musicOffset_ = offsetSeconds;
    musicLoops_ = loop;
    musicRemaining_ = clip.seconds() - offsetSeconds;
}

int NullAudioBackend::StartVoice(const VoiceStart& v) {
    Record({v.name, v.category, v.gain, v.loop, false, v.position});
    // A loop has infinite length, which no finite step in Update can use up. A one-shot without a
    // clip has length 0 and goes at the next Update.
    const double length = v.loop ? std::numeric_limits<double>::infinity() : (v.clip ? v.clip->seconds() : 0);
    voices_[nextVoice_] = {v.name, v.gain, v.pan, v.loop, length};
    return nextVoice_++;
}

void NullAudioBackend::Record(Play play) {
    // Count first: the move below may leave play.name empty.
    ++playCounts_[play.name];
    plays_.push_back(std::move(play));
    if (plays_.size() > kKeptPlays) plays_.pop_front();
}

int NullAudioBackend::PlayCount(const std::string& name) const {
    const auto it = playCounts_.find(name);
    return it == playCounts_.end() ? 0 : it->second;
}

void NullAudioBackend::ClearPlays() {
    plays_.clear();
    playCounts_.clear();
}

void NullAudioBackend::SetVoice(int voice, float gain, float pan) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.gain = gain;
    it->second.pan = pan;
}

void NullAudioBackend::Update(double realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.remaining -= realSeconds;
        // erase returns the following voice, so the walk goes on with a valid iterator.
        it = it->second.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
    if (music_.empty() || musicLoops_) return;
    musicRemaining_ -= realSeconds;
    if (musicRemaining_ <= 0) music_.clear();
}

}  // namespace platform
