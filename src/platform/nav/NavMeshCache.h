#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/nav/NavMesh.h"

namespace platform {

// Baked meshes by key (a zone's name and its active sub-parts), so building a zone again
// costs nothing. Holds the `capacity` most recently used meshes; a mesh still in use by a
// system stays alive after eviction through its shared pointer.
class NavMeshCache {
public:
    using Bake = std::function<std::shared_ptr<NavMesh>()>;

    explicit NavMeshCache(std::size_t capacity = 16) : capacity_(capacity) {}

    // The process-wide cache the navigation systems use unless given their own.
    static NavMeshCache& Shared();

    // The cached mesh for `key`, else the result of `bake` (cached when not null).
    std::shared_ptr<NavMesh> GetOrBake(const std::string& key, const Bake& bake);
    std::shared_ptr<NavMesh> Find(const std::string& key);
    void Erase(const std::string& key);
    void Clear();
    std::size_t size() const { return entries_.size(); }
    // How many bakes the cache has run (hits run none).
    int bakeCount() const { return bakes_; }

private:
    using Order = std::list<std::string>;
    struct Entry {
        std::shared_ptr<NavMesh> mesh;
        Order::iterator use;
    };

    std::size_t capacity_;
    std::unordered_map<std::string, Entry> entries_;
    Order order_;  // most recent first
    int bakes_ = 0;
};

}  // namespace platform
