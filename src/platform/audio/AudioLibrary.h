#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioItem.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace platform {

// Every audio item described under an asset folder (all of its *.json files). Descriptions are read
// at once, so a mistake fails start-up with an AssetError; sounds are synthesized on first use and
// kept, so start-up stays fast and each item is made once.
//
// A file holds {"instruments": {name: layer, ...}, "items": [item, ...]}. An item has a name, a
// category, volume, loop, distance settings and either "layers" (a sound) or "tracks" (music);
// "like": "OtherItem" starts from another item's description and changes the keys it gives.
class AudioLibrary {
public:
    AudioLibrary() = default;
    ~AudioLibrary();
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // Reads every *.json file under `folder` (an asset path); throws AssetError.
    void Load(const std::string& folder);
    // Synthesizes every item not made yet on a worker thread, music first (a music track takes a
    // few hundred milliseconds), so a later first play finds it ready instead of stalling a frame.
    void PrepareInBackground();
    // Asks the worker to stop after the item in hand; it is joined later, without a wait now.
    void CancelPreparing() { stop_ = true; }
    // The worker makes `name` next (the music the first screens play), unless it is made already.
    void Prefer(const std::string& name);

    const AudioItem* Find(const std::string& name) const;
    // The item's sound, synthesized now if it was not yet; null for an unknown name.
    std::shared_ptr<const SoundClip> Clip(const std::string& name);
    // The item's sound as a back end that plays nothing needs it: its length, never synthesized.
    std::shared_ptr<const SoundClip> Outline(const std::string& name);
    std::vector<std::string> Names() const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        AudioItem item;
        SynthPatch patch;
        std::shared_ptr<const SoundClip> clip;
        std::shared_ptr<const SoundClip> outline;  // main thread only
    };
    void StopWorker();
    std::shared_ptr<const SoundClip> Store(Entry& entry, std::shared_ptr<const SoundClip> clip);

    std::map<std::string, Entry> entries_;  // not changed while the worker runs
    std::mutex clipMutex_;                  // guards Entry::clip, queue_ and making_
    std::condition_variable made_;          // the worker stored a clip
    std::deque<std::string> queue_;         // what the worker makes, in turn
    std::string making_;                    // what it makes now
    std::thread worker_;
    std::atomic<bool> stop_{false};
};

}  // namespace platform
