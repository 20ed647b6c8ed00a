/*
 * Ties one baked mesh to a Detour query and a crowd, and keeps registered agents attached across
 * mesh changes. A bake goes through the cache, then Use and SetMesh, which tears down the old
 * query and crowd, builds new ones and joins the agents again. Path, ray and sample calls first
 * snap to a polygon through FindPoly, so without a query they return false. Agents are raw
 * pointers whose list slot is stored in the agent, and both sides must stay in step.
 */
#include "platform/nav/NavMeshSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavSourceCollector.h"

namespace platform {

// FindPoly hands Detour the address of a plain unsigned as a dtPolyRef, which fits only while both
// are the same type.
static_assert(std::is_same_v<dtPolyRef, unsigned>, "Detour is expected with 32-bit polygon references");

namespace {
constexpr int kMaxPathPolys = 2048;
const float* P(const Vector3& v) {
    return &v.x;
}
Vector3 V(const float* f) {
    return {f[0], f[1], f[2]};
}
}  // namespace

NavMeshSystem::NavMeshSystem(const NavMeshSettings& settings, NavMeshCache* cache)
    : settings_(settings), cache_(cache ? cache : &NavMeshCache::Shared()) {
    // One bad value discards the whole set, so valid custom values are lost with it.
    if (const std::string problem = settings_.Problem(); !problem.empty()) {
        Log::Error("NavMeshSystem : bad settings ", problem, "; using the defaults");
        settings_ = NavMeshSettings{};
    }
}

NavMeshSystem::~NavMeshSystem() {
    // Agents may outlive the system, so their back pointer and indices are cleared before the
    // crowd goes.
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
        a->listIndex_ = -1;
    }
    crowd_.reset();
    dtFreeNavMeshQuery(query_);
}

bool NavMeshSystem::Bake(GameObject& root, const std::string& key) {
    // Fingerprint and builder read this one copy. The geometry is not in the cache key, so a
    // changed zone needs a new `key`.
    const NavMeshSettings settings = settings_;
    // The colliders are only walked on a cache miss: a zone built again costs a lookup.
    auto mesh = cache_->GetOrBake(key + "|" + settings.BakeFingerprint(), [&] {
        return NavMeshBuilder(settings).Build(NavSourceCollector::Collect(root));
    });
    return Use(std::move(mesh), key);
}

bool NavMeshSystem::Bake(const NavSourceList& sources, const std::string& key) {
    const NavMeshSettings settings = settings_;
    auto mesh = cache_->GetOrBake(key + "|" + settings.BakeFingerprint(),
                                  [&] { return NavMeshBuilder(settings).Build(sources); });
    return Use(std::move(mesh), key);
}

bool NavMeshSystem::Use(std::shared_ptr<NavMesh> mesh, const std::string& key) {
    // A failed bake leaves the previous mesh, query and crowd in place.
    if (!mesh) {
        Log::Error("NavMeshSystem : nothing walkable to bake for '", key, "'");
        return false;
    }
    SetMesh(std::move(mesh));
    return true;
}

void NavMeshSystem::SetMesh(std::shared_ptr<NavMesh> mesh) {
    // Agents leave while the old crowd still exists; crowd and query go before mesh_ is replaced,
    // as both work on the Detour mesh it holds.
    for (NavMeshAgent* a : agents_)
        if (crowd_) crowd_->Leave(*a);
    crowd_.reset();
    dtFreeNavMeshQuery(query_);
    query_ = nullptr;
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_->detour(), settings_.queryMaxNodes))) {
        Log::Error("NavMeshSystem : could not create the mesh query");
        return;
    }
    crowd_ = std::make_unique<NavCrowd>(*mesh_->detour(), settings_);
    for (NavMeshAgent* a : agents_) {
        // Read before Join, so the destination is requested again on the new mesh only for agents
        // that had one and could be placed.
        const bool hadDestination = a->hasDestination_;
        if (crowd_->Join(*a, a->transform()->position()) && hadDestination)
            a->SetDestination(a->destination_);
    }
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
    agent.system_ = this;
    agent.listIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    if (crowd_ && !crowd_->Join(agent, agent.transform()->position()))
        Log::Warn("NavMeshSystem : agent '", agent.gameObject()->Path(), "' is not near the navigation mesh");
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
    if (crowd_) crowd_->Leave(agent);
    const int i = agent.listIndex_;
    if (i >= 0 && i < static_cast<int>(agents_.size()) && agents_[i] == &agent) {
        // The last agent fills the gap: removing A from [A, B, C] puts C in slot 0 and leaves [C,
        // B]. When the agent is itself last, its index is rewritten here, so it is cleared only
        // afterwards.
        agents_[i] = agents_.back();
        agents_[i]->listIndex_ = i;
        agents_.pop_back();
    }
    agent.listIndex_ = -1;
    agent.system_ = nullptr;
}

int NavMeshSystem::crowdAgentCount() const {
    return crowd_ ? crowd_->activeCount() : 0;
}

void NavMeshSystem::AfterUpdate() {
    if (crowd_) crowd_->Update(Time::deltaTime, agents_);
}

bool NavMeshSystem::FindPoly(const Vector3& p, const Vector3& extents, unsigned& ref,
                             Vector3& nearest) const {
    ref = 0;
    if (!query_) return false;
    dtQueryFilter filter;
    float out[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // checked.
    if (dtStatusFailed(query_->findNearestPoly(P(p), P(extents), &filter, &ref, out)) || !ref) return false;
    nearest = V(out);
    return true;
}

bool NavMeshSystem::SamplePosition(const Vector3& point, float maxDistance, Vector3& out) const {
    unsigned ref = 0;
    Vector3 nearest;
    if (maxDistance <= 0 || !FindPoly(point, Vector3(maxDistance), ref, nearest)) return false;
    // The search box reaches beyond the sphere at its corners: with maxDistance 2, a mesh point
    // offset by 1.5 in x and z is found but lies 2.12 away and is refused.
    if (glm::distance(point, nearest) > maxDistance) return false;
    out = nearest;
    return true;
}

bool NavMeshSystem::CalculatePath(const Vector3& from, const Vector3& to,
                                  std::vector<Vector3>& corners) const {
    corners.clear();
    unsigned startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!FindPoly(from, settings_.placementExtents, startRef, start) ||
        !FindPoly(to, settings_.placementExtents, endRef, end))
        return false;
    dtQueryFilter filter;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus status = query_->findPath(startRef, endRef, P(start), P(end), &filter, polys.data(),
                                             &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    Vector3 goal = end;
    if (polys[polyCount - 1] != endRef)  // partial: end at the closest point of the last polygon
        query_->closestPointOnPoly(polys[polyCount - 1], P(end), &goal.x, nullptr);
    std::vector<float> points(kMaxPathPolys * 3);
    int count = 0;
    query_->findStraightPath(P(start), P(goal), polys.data(), polyCount, points.data(), nullptr, nullptr,
                             &count, kMaxPathPolys);
    for (int i = 0; i < count; ++i) corners.push_back(V(&points[i * 3]));
    return polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
}

bool NavMeshSystem::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    unsigned startRef = 0;
    Vector3 start;
    if (!FindPoly(from, settings_.placementExtents, startRef, start)) return false;
    dtQueryFilter filter;
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef path[64];
    int pathCount = 0;
    if (dtStatusFailed(query_->raycast(startRef, P(start), P(to), &filter, &t, normal, path, &pathCount, 64)))
        return false;
    // Detour gives a t above 1 when no border is met. From x = 0 to 10, t = 0.25 stops at 2.5.
    hit.hit = t <= 1.0f;
    hit.position = hit.hit ? start + (to - start) * t : to;
    // The ray runs in the xz plane, so the height comes from the last polygon crossed.
    if (pathCount > 0) query_->getPolyHeight(path[pathCount - 1], &hit.position.x, &hit.position.y);
    hit.normal = V(normal);
    hit.distance = glm::distance(start, hit.position);
    return hit.hit;
}

}  // namespace platform
