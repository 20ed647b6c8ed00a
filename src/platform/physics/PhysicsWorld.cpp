/*
 * Answers ray, sphere and overlap queries by turning them into calls on the scene and turning the
 * scene's entries and fractions back into colliders and distances. Casts follow one path:
 * normalize the direction, sync if stale, run a segment of finite length, convert the hits. The
 * frame hooks other than FixedStep just mark the scene stale, so the cost of syncing falls on the
 * next query or step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {

namespace {
constexpr float kFar = 1e5f;  // "no limit" for Bullet, which needs finite ray ends

// A negative distance becomes 0, which makes both ray ends equal and so yields no hit; infinity
// becomes 100000.
float Reach(float maxDistance) {
    return std::min(std::max(maxDistance, 0.0f), kFar);
}

detail::QueryFilter FilterOf(int layerMask, QueryTriggers triggers) {
    return {static_cast<unsigned>(layerMask), triggers == QueryTriggers::Collide, nullptr};
}

// length must be the reach the cast was run with, since fractions are shares of it: 0.25 of 40 is
// a distance of 10. A zero normal is passed on as it is, because normalizing it would divide by
// zero.
RaycastHit ToHit(const detail::SweepHit& h, float length) {
    return {h.entry->collider, h.point, glm::length(h.normal) > 0 ? glm::normalize(h.normal) : h.normal,
            h.fraction * length};
}

bool Direction(const Vector3& d, Vector3& out) {
    const float len = glm::length(d);
    // Too short to have a usable direction; the casts then report no hit.
    if (len < 1e-8f) return false;
    out = d / len;
    return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::PhysicsScene>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::EarlyUpdate() {
    scene_->MarkStale();
}
void PhysicsWorld::FixedStep(float dt) {
    scene_->Step(dt);
}
void PhysicsWorld::AfterUpdate() {
    scene_->MarkStale();
}
void PhysicsWorld::AfterLateUpdate() {
    scene_->MarkStale();
}
void PhysicsWorld::Render() {
    scene_->MarkStale();
}

Vector3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}
void PhysicsWorld::SetGravity(const Vector3& g) {
    scene_->SetGravity(g);
}
std::size_t PhysicsWorld::colliderCount() const {
    return scene_->size();
}
void PhysicsWorld::SyncTransforms() {
    // Syncs even when nothing is marked stale; the dt of 0 leaves entry velocities unchanged.
    scene_->Sync(0);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    scene_->SyncIfStale();
    const float reach = Reach(maxDistance);
    detail::SweepHit h;
    if (!scene_->Ray(origin, origin + dir * reach, FilterOf(layerMask, triggers), h)) return false;
    if (hit) *hit = ToHit(h, reach);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (!Direction(direction, dir)) return {};
    scene_->SyncIfStale();
    const float reach = Reach(maxDistance);
    std::vector<RaycastHit> hits;
    for (const auto& h : scene_->RayAll(origin, origin + dir * reach, FilterOf(layerMask, triggers)))
        hits.push_back(ToHit(h, reach));
    // The tie-break by instance ID keeps equal distances in a repeatable order, whatever order the
    // broadphase gave.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggers triggers) {
    Vector3 dir;
    if (!Direction(direction, dir)) return false;
    scene_->SyncIfStale();
    const float reach = Reach(maxDistance);
    // Gives a zero or negative radius a small positive one, so the swept shape keeps a real size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    detail::SweepHit h;
    if (!scene_->Sweep(sphere, origin, origin + dir * reach, FilterOf(layerMask, triggers), h)) return false;
    if (hit) *hit = ToHit(h, reach);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    scene_->SyncIfStale();
    btSphereShape sphere(std::max(radius, 1e-4f));
    struct Found {
        Collider* collider;
        float distance;
    };
    std::vector<Found> found;
    for (detail::PhysicsEntry* e : scene_->Overlap(sphere, center, FilterOf(layerMask, triggers))) {
        // Nearness is taken from the world bounds, not the exact shape, and affects just the
        // order; Overlap has already settled which colliders belong.
        const Bounds b = e->collider->WorldBounds();
        found.push_back({e->collider, glm::length(b.ClosestPoint(center) - center)});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.collider);
    return out;
}

}  // namespace platform
