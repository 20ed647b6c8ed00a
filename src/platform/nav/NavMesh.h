#pragma once
#include <memory>

#include "platform/core/Math.h"

class dtNavMesh;

namespace platform {

// A baked navigation mesh: the Detour mesh with its tiles, plus what the bake cost. Shared by
// the cache and every system that uses it; read-only once baked.
class NavMesh {
public:
    struct Stats {
        int tiles = 0;
        int polygons = 0;
        double bakeMs = 0;
    };

    NavMesh(dtNavMesh* mesh, const Stats& stats, const Vector3& min, const Vector3& max);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh* detour() const { return mesh_; }
    const Stats& stats() const { return stats_; }
    Vector3 boundsMin() const { return min_; }
    Vector3 boundsMax() const { return max_; }
    // Bytes held by the tiles (the baked data).
    std::size_t DataSize() const;

private:
    dtNavMesh* mesh_;
    Stats stats_;
    Vector3 min_, max_;
};

}  // namespace platform
