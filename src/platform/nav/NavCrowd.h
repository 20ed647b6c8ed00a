#pragma once
// Internal to the navigation system: the Detour crowd and the bookkeeping that keeps each
// NavMeshAgent and its crowd slot in step (requests in, positions out).
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavMeshSettings.h"

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgent;

namespace platform {

class NavMeshAgent;

class NavCrowd {
public:
    NavCrowd(dtNavMesh& mesh, const NavMeshSettings& settings);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool valid() const { return crowd_ != nullptr; }
    // The mesh point nearest `p` within the half box `extents`.
    bool Nearest(const Vector3& p, const Vector3& extents, Vector3& out) const;
    // Adds the agent at the mesh point nearest `position`; false when none is near or the crowd is full.
    bool Join(NavMeshAgent& agent, const Vector3& position);
    void Leave(NavMeshAgent& agent);
    // Requests in, one crowd step of `dt` (none when dt is 0), positions out.
    void Update(float dt, const std::vector<NavMeshAgent*>& agents);
    int activeCount() const { return active_; }
    // The crowd is still searching for (the rest of) the agent's path.
    bool Searching(const NavMeshAgent& agent) const;

private:
    void SyncIn(NavMeshAgent& a);
    void Retry(NavMeshAgent& a);
    void SyncParameters(NavMeshAgent& a);
    void SyncMotion(NavMeshAgent& a, const dtCrowdAgent& ag);
    void RequestTarget(NavMeshAgent& a);
    void Hold(NavMeshAgent& a);
    void SyncOut(NavMeshAgent& a, float dt);
    float RemainingAlongPath(const NavMeshAgent& a, const dtCrowdAgent& ag) const;

    dtCrowd* crowd_ = nullptr;
    NavMeshSettings settings_;
    int active_ = 0;
};

}  // namespace platform
