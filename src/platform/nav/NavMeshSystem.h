#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavSource.h"

class dtNavMeshQuery;

namespace platform {

class GameObject;
class NavCrowd;
class NavMeshAgent;
class NavMeshCache;

// Where a mesh ray stopped (see NavMeshSystem::Raycast).
struct NavMeshHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    bool hit = false;
};

// The world's navigation: the baked mesh of the current zone, queries on it, and the crowd
// every enabled NavMeshAgent walks in. After Update it steps the crowd by the scaled frame time
// and writes agents' positions to their transforms.
class NavMeshSystem : public WorldSystem {
public:
    explicit NavMeshSystem(const NavMeshSettings& settings = {}, NavMeshCache* cache = nullptr);
    ~NavMeshSystem() override;
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    // Bakes (or takes from the cache) the mesh of the static colliders under `root` and makes
    // it current: agents rejoin the crowd on it. False when nothing walkable was found.
    bool Bake(GameObject& root, const std::string& key);
    bool Bake(const NavSourceList& sources, const std::string& key);
    // Uses an already baked mesh (null clears: agents wait off the mesh for the next one).
    void SetMesh(std::shared_ptr<NavMesh> mesh);
    const std::shared_ptr<NavMesh>& mesh() const { return mesh_; }
    const NavMeshSettings& settings() const { return settings_; }

    // The mesh point nearest `point` no further than maxDistance away.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& out) const;
    // Corners of the shortest path, `from` and `to` snapped to the mesh. True only when the path
    // reaches `to`; a partial path (to the closest reachable point) still fills `corners`.
    bool CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
    // Walks the mesh surface from `from` toward `to`; true (with the blocking edge in `hit`)
    // when a mesh border is in the way.
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const;

    // Agents in the crowd right now (enabled and placed on the mesh).
    int crowdAgentCount() const;
    int registeredAgentCount() const { return static_cast<int>(agents_.size()); }

    void AfterUpdate() override;

private:
    friend class NavMeshAgent;
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    NavCrowd* crowd() const { return crowd_.get(); }
    bool Use(std::shared_ptr<NavMesh> mesh, const std::string& key);
    bool FindPoly(const Vector3& p, const Vector3& extents, unsigned& ref, Vector3& nearest) const;

    NavMeshSettings settings_;
    NavMeshCache* cache_;
    std::shared_ptr<NavMesh> mesh_;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace platform
