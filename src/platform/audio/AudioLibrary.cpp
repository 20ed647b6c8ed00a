/*
 * Reads sound descriptions from JSON into a table of items and synthesizes their clips, either on
 * request or ahead of time on a worker thread. Loading first gathers the raw descriptions of all
 * files, then resolves references between items, and only then replaces the table. Clip and the
 * worker share the clip slots, the queue and the name in hand under one mutex, while the slow
 * rendering runs outside it. The worker keeps pointers into the table, so it has to be joined
 * before the table is replaced or destroyed.
 */
#include "platform/audio/AudioLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/audio/PatchReader.h"
#include "platform/audio/SoundSynth.h"

namespace platform {

using nlohmann::json;

namespace {

// An item as written, with the place to name in errors. It is held until all files are read,
// because "like" may name an item from a later file.
struct RawItem {
    std::string file, pointer;
    json body;
};

std::vector<std::string> JsonFiles(const std::string& folder) {
    const std::filesystem::path dir = AssetDatabase::Resolve(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw AssetError(folder, "", "no such asset folder");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(folder + "/" + entry.path().filename().string());
    // Directory order is unspecified; sorting makes it repeatable which file wins for a repeated
    // instrument and which of two duplicate items is reported.
    std::sort(files.begin(), files.end());
    return files;
}

json ParseFile(const std::string& file) {
    try {
        json doc = json::parse(AssetDatabase::ReadText(file));
        if (!doc.is_object()) throw AssetError(file, "", "expected an object with \"items\"");
        return doc;
    } catch (const json::exception& e) {  // also a number too large to hold
        throw AssetError(file, "", std::string("not valid JSON: ") + e.what());
    }
}

void Collect(const std::string& file, const json& doc, PatchReader::Instruments& instruments,
             std::map<std::string, RawItem>& raw, std::vector<std::string>& order) {
    if (auto it = doc.find("instruments"); it != doc.end()) {
        if (!it->is_object()) throw AssetError(file, "/instruments", "expected an object of named layers");
        // A layer name given again in a later file replaces the earlier one, whereas a repeated
        // item name is an error.
        for (auto& [name, layer] : it->items()) instruments[name] = layer;
    }
    auto items = doc.find("items");
    if (items == doc.end() || !items->is_array())
        throw AssetError(file, "/items", "expected a list of items");
    for (std::size_t i = 0; i < items->size(); ++i) {
        const std::string ptr = "/items/" + std::to_string(i);
        const json& item = (*items)[i];
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
            throw AssetError(file, ptr + "/name", "expected the item's name");
        const std::string name = item["name"].get<std::string>();
        if (raw.count(name))
            throw AssetError(file, ptr + "/name",
                             "'" + name + "' is described twice (also in " + raw[name].file + ")");
        raw[name] = {file, ptr, item};
        order.push_back(name);
    }
}

// An item with "like" starts from its base (itself resolved first) and overrides the keys it gives.
json Resolve(const std::string& name, const std::map<std::string, RawItem>& raw,
             std::set<std::string>& visiting) {
    const RawItem& r = raw.at(name);
    auto like = r.body.find("like");
    if (like == r.body.end()) return r.body;
    if (!like->is_string() || !raw.count(like->get<std::string>()))
        throw AssetError(r.file, r.pointer + "/like", "expected the name of another item");
    // Holds the names on the current chain. With A like B and B like A, the third call finds A
    // already present and throws instead of recursing forever.
    if (!visiting.insert(name).second)
        throw AssetError(r.file, r.pointer + "/like", "items are like each other in a circle");
    json merged = Resolve(like->get<std::string>(), raw, visiting);
    visiting.erase(name);
    // Values are replaced whole, not merged: a base of {volume: 1, loop: true} under {volume: 0.5}
    // gives volume 0.5 and loop true, but a "layers" list given here drops the base's entire list.
    for (auto& [key, value] : r.body.items())
        if (key != "like") merged[key] = value;
    return merged;
}

}  // namespace

AudioLibrary::~AudioLibrary() {
    // Destroying a std::thread that is still joinable ends the program, and the worker uses the
    // members that are about to go.
    StopWorker();
}

void AudioLibrary::StopWorker() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    // Cleared only after the join, so the old worker cannot miss the request and a later one does
    // not quit at once.
    stop_ = false;
    std::lock_guard lock(clipMutex_);
    queue_.clear();
}

void AudioLibrary::Load(const std::string& folder) {
    StopWorker();
    PatchReader::Instruments instruments;
    std::map<std::string, RawItem> raw;
    std::vector<std::string> order;
    for (const std::string& file : JsonFiles(folder)) Collect(file, ParseFile(file), instruments, raw, order);
    std::map<std::string, Entry> loaded;
    // Goes by reading order rather than the map's alphabetical order, so errors come up in the
    // order of the files.
    for (const std::string& name : order) {
        std::set<std::string> visiting;
        const RawItem& r = raw.at(name);
        Entry entry;
        PatchReader(r.file, instruments)
            .Read(Resolve(name, raw, visiting), r.pointer, entry.item, entry.patch);
        entry.item.name = name;
        loaded[name] = std::move(entry);
    }
    // Replaced only once all items have been read, so a throw above leaves the previous items in
    // place, though their worker is already stopped. Pointers from Find end here.
    entries_ = std::move(loaded);
}

const AudioItem* AudioLibrary::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.item;
}

std::shared_ptr<const SoundClip> AudioLibrary::Store(Entry& entry, std::shared_ptr<const SoundClip> clip) {
    std::lock_guard lock(clipMutex_);
    if (!entry.clip) entry.clip = std::move(clip);  // the first one made wins; both are the same sound
    return entry.clip;
}

std::shared_ptr<const SoundClip> AudioLibrary::Clip(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    {
        std::unique_lock lock(clipMutex_);
        // The worker is making this very item: waiting is shorter than making it twice.
        made_.wait(lock, [&] { return it->second.clip || making_ != name; });
        if (it->second.clip) return it->second.clip;
        // Taken off the queue before the lock is released, so the worker does not start on the
        // item while this thread renders it.
        std::erase(queue_, name);
    }
    return Store(it->second, SoundSynth::Render(name, it->second.patch));
}

void AudioLibrary::Prefer(const std::string& name) {
    std::lock_guard lock(clipMutex_);
    auto at = std::find(queue_.begin(), queue_.end(), name);
    // Not queued means unknown, already made or being made right now; there is nothing to move
    // forward in these cases.
    if (at == queue_.end()) return;
    queue_.erase(at);
    queue_.push_front(name);
}

std::shared_ptr<const SoundClip> AudioLibrary::Outline(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.outline) entry.outline = SoundSynth::Outline(name, entry.patch);
    return entry.outline;
}

void AudioLibrary::PrepareInBackground() {
    // A worker that has emptied its queue stays joinable until StopWorker joins it, so until then
    // another call does nothing.
    if (worker_.joinable()) return;
    {
        std::lock_guard lock(clipMutex_);
        queue_.clear();
        // Two passes over the table: the first queues the "Music" items, the second the rest, by
        // name within each pass.
        for (const bool music : {true, false})
            for (const auto& [name, entry] : entries_)
                if ((entry.item.category == "Music") == music && !entry.clip) queue_.push_back(name);
    }
    worker_ = std::thread([this] {
        for (;;) {
            Entry* entry = nullptr;
            {
                std::lock_guard lock(clipMutex_);
                if (stop_ || queue_.empty()) return;
                // Set under the same lock that takes the name off the queue, so Clip cannot find
                // the item neither queued nor in hand and render it a second time.
                making_ = queue_.front();
                queue_.pop_front();
                entry = &entries_.at(making_);
                if (entry->clip) {
                    making_.clear();
                    continue;
                }
            }
            // Rendering without the lock lets Prefer, and Clip for other items, go on meanwhile.
            // The stop flag is not looked at until the next turn, so a join can last as long as
            // one render.
            auto clip = SoundSynth::Render(entry->item.name, entry->patch);
            {
                std::lock_guard lock(clipMutex_);
                if (!entry->clip) entry->clip = std::move(clip);
                making_.clear();
            }
            // Wakes a Clip call that waits for this item; the clip is stored by now, so its wait
            // condition holds.
            made_.notify_all();
        }
    });
}

std::vector<std::string> AudioLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace platform
