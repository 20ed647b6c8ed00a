// Ray, sweep and overlap queries against the collision world.
#include <algorithm>

#include "platform/physics/PhysicsScene.h"

namespace platform::detail {

namespace {
const PhysicsEntry* ProxyEntry(const btBroadphaseProxy* p) {
    return PhysicsScene::EntryOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, bool everyHit) : filter(f), all(everyHit) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        SweepHit hit{PhysicsScene::EntryOf(r.m_collisionObject), r.m_hitFraction, {}, FromBt(n)};
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    bool all;
    std::vector<SweepHit> hits;
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, const btVector3& d) : filter(f), dir(d) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching surfaces the motion leaves or grazes do not stop it.
        if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = {PhysicsScene::EntryOf(r.m_hitCollisionObject), r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n)};
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 dir;
    SweepHit hit;
};

struct ContactCollector final : btCollisionWorld::ContactResultCallback {
    ContactCollector(const QueryFilter& f, const btCollisionObject* s) : filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        const float d = cp.getDistance();
        if (d <= 1e-4f) found.push_back(PhysicsScene::EntryOf(other));
        if (d < 0) push += FromBt(selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -d;
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject* self;
    std::vector<PhysicsEntry*> found;
    Vector3 push{0, 0, 0};
};
}  // namespace

bool PhysicsScene::Ray(const Vector3& from, const Vector3& to, const QueryFilter& f, SweepHit& hit) const {
    RayCollector cb(f, false);
    world_->rayTest(ToBt(from), ToBt(to), cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits.front();
    hit.point = from + (to - from) * hit.fraction;
    return true;
}

std::vector<SweepHit> PhysicsScene::RayAll(const Vector3& from, const Vector3& to, const QueryFilter& f) const {
    RayCollector cb(f, true);
    world_->rayTest(ToBt(from), ToBt(to), cb);
    for (SweepHit& h : cb.hits) h.point = from + (to - from) * h.fraction;
    return std::move(cb.hits);
}

bool PhysicsScene::Sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to, const QueryFilter& f,
                         SweepHit& hit) const {
    if (from == to) return false;
    SweepCollector cb(f, ToBt(to - from));
    const btQuaternion identity(0, 0, 0, 1);
    world_->convexSweepTest(&shape, btTransform(identity, ToBt(from)), btTransform(identity, ToBt(to)), cb);
    if (!cb.hit.entry) return false;
    hit = cb.hit;
    return true;
}

std::vector<PhysicsEntry*> PhysicsScene::Overlap(btCollisionShape& shape, const Vector3& at, const QueryFilter& f) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(at)));
    ContactCollector cb(f, &probe);
    world_->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end());
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    return std::move(cb.found);
}

Vector3 PhysicsScene::Penetration(btCollisionShape& shape, const Vector3& at, const QueryFilter& f) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(at)));
    ContactCollector cb(f, &probe);
    world_->contactTest(&probe, cb);
    return cb.push;
}

}  // namespace platform::detail
