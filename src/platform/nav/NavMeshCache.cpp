/*
 * Keeps meshes in a map and their keys in a list ordered by last use. Each map entry holds an
 * iterator to its own list node, so the two must change together.
 */
#include "platform/nav/NavMeshCache.h"

namespace platform {

NavMeshCache& NavMeshCache::Shared() {
    static NavMeshCache cache;
    return cache;
}

std::shared_ptr<NavMesh> NavMeshCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // Splicing moves the node without invalidating the stored iterator.
    order_.splice(order_.begin(), order_, it->second.use);
    return it->second.mesh;
}

std::shared_ptr<NavMesh> NavMeshCache::GetOrBake(const std::string& key, const Bake& bake) {
    if (auto hit = Find(key)) return hit;
    ++bakes_;
    std::shared_ptr<NavMesh> mesh = bake();
    // A failed bake is not stored, so the next call tries again; capacity 0 stores nothing.
    if (!mesh || capacity_ == 0) return mesh;
    order_.push_front(key);
    entries_[key] = Entry{mesh, order_.begin()};
    while (entries_.size() > capacity_) {
        entries_.erase(order_.back());
        order_.pop_back();
    }
    return mesh;
}

void NavMeshCache::Erase(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    order_.erase(it->second.use);
    entries_.erase(it);
}

void NavMeshCache::Clear() {
    entries_.clear();
    order_.clear();
}

}  // namespace platform
