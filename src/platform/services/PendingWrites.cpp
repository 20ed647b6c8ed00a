/*
 * Keeps the latest change of each key and one flag for a wipe of everything before. After
 * DeleteAll the map holds only values set since, so Find can report any key missing from it as
 * deleted.
 */
#include "platform/services/PendingWrites.h"

#include <utility>

namespace platform {

void PendingWrites::Set(std::string_view key, Value value) {
    auto it = changes_.find(key);
    if (it == changes_.end())
        changes_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void PendingWrites::Delete(std::string_view key) {
    if (clearsAll_) {
        changes_.erase(std::string(key));  // gone with the rest already
        return;
    }
    // The deletion is stored as an entry without a value; otherwise Find would report the key as
    // unknown and the file's old value would show through.
    auto it = changes_.find(key);
    if (it == changes_.end())
        changes_.emplace(std::string(key), std::nullopt);
    else
        it->second.reset();
}

void PendingWrites::DeleteAll() {
    changes_.clear();
    clearsAll_ = true;
}

PendingWrites::Lookup PendingWrites::Find(std::string_view key) const {
    auto it = changes_.find(key);
    if (it != changes_.end()) return {true, it->second ? &*it->second : nullptr};
    return {clearsAll_, nullptr};
}

void PendingWrites::Clear() {
    changes_.clear();
    clearsAll_ = false;
}

}  // namespace platform
