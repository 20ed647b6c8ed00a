// Ray, sweep and overlap queries against the collision world.
#include <algorithm>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/RayShapeTests.h"

namespace platform::detail {

namespace {
// Bullet keeps the owning collision object in the proxy's untyped client pointer, which is why the
// cast is needed before the entry can be looked up.
const PhysicsEntry* ProxyEntry(const btBroadphaseProxy* p) {
    return PhysicsScene::EntryOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

// Gathers what Bullet's own ray test reports. RayWalker uses it in nearest-hit mode, for shapes
// that have no exact test.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, bool everyHit) : filter(f), all(everyHit) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The point stays empty here; RayWalker works it out from the fraction.
        SweepHit hit{PhysicsScene::EntryOf(r.m_collisionObject), r.m_hitFraction, {}, FromBt(n)};
        if (all) {
            hits.push_back(hit);
            // Returning the unchanged limit keeps Bullet reporting hits that lie behind this one.
            return m_closestHitFraction;
        }
        // Lowering the limit makes Bullet skip anything farther away, so the single stored hit
        // ends up as the nearest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    bool all;
    std::vector<SweepHit> hits;
};

// Takes the candidates of Bullet's broadphase along a ray one by one and tests each exactly
// (Bullet's own narrow phase runs an iterative convex cast per candidate, even behind a known hit).
struct RayWalker final : btBroadphaseRayCallback {
    // Fills in the fields the broadphase reads for its ray against box tests. A ray from the
    // origin to (0, 0, 10) gets a large inverse for X and Y, 0.1 for Z, and a length of 10. The
    // two ends must differ, because a zero vector cannot be normalized; Ray and RayAll return
    // before building a walker in that case.
    RayWalker(const QueryFilter& f, const Vector3& a, const Vector3& b, bool everyHit)
        : filter(f), from(a), to(b), all(everyHit) {
        const btVector3 delta = ToBt(b - a);
        const btVector3 dir = delta.normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse in place of a division by
            // zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(delta);
    }
    // Called for each candidate whose bounds the ray may cross, in no promised order of distance.
    // It returns true even after a hit, since a later candidate may still be nearer.
    bool process(const btBroadphaseProxy* p) override {
        // Other layers are passed over on the proxy alone: their entries are not even read.
        if (!(filter.layerMask & static_cast<unsigned>(p->m_collisionFilterGroup))) return true;
        const auto* object = static_cast<const btCollisionObject*>(p->m_clientObject);
        PhysicsEntry* e = PhysicsScene::EntryOf(object);
        if (!filter.Accept(e)) return true;
        // As in Bullet: every hit short of the end, or only one strictly nearer than the best.
        RayShapeHit h;
        if (!Test(*object, all ? 1.0f : closest, h)) return true;
        // Fractions run from 0 at from to 1 at to: a hit at 0.25 on a ray from x = 0 to x = 8 lies
        // at x = 2.
        const SweepHit hit{e, h.fraction, from + (to - from) * h.fraction, h.normal};
        if (all) {
            hits.push_back(hit);
        } else {
            // The new limit is passed to the next Test, so candidates behind this hit are turned
            // down there.
            closest = h.fraction;
            nearest = hit;
            found = true;
        }
        return true;
    }
    // Looks for a hit on one object within limit, given as a fraction of the whole ray, and writes
    // h when it finds one.
    bool Test(const btCollisionObject& object, float limit, RayShapeHit& h) const {
        RayShape shape;
        if (RayShapeOf(object, shape)) return IntersectRay(shape, from, to, limit, h);
        // A shape without an exact test: Bullet's own.
        RayCollector cb(filter, false);
        // Starting the collector at the best fraction so far makes Bullet's test drop farther hits
        // in the same way as the exact one.
        cb.m_closestHitFraction = limit;
        const btQuaternion identity(0, 0, 0, 1);
        // Bullet takes the ray as two transforms and uses their origins, so the rotation is left
        // at identity.
        btCollisionWorld::rayTestSingle(btTransform(identity, ToBt(from)), btTransform(identity, ToBt(to)),
                                        const_cast<btCollisionObject*>(&object), object.getCollisionShape(),
                                        object.getWorldTransform(), cb);
        if (cb.hits.empty()) return false;
        h = {cb.hits.front().fraction, cb.hits.front().normal};
        return true;
    }
    const QueryFilter& filter;
    Vector3 from, to;
    bool all;
    float closest = 1;
    bool found = false;
    SweepHit nearest;            // the one hit kept when not every hit is wanted
    std::vector<SweepHit> hits;  // every hit, when wanted
};

// Keeps the nearest surface that faces the motion. dir is the whole displacement, not a unit
// vector, so the dot product below grows with the length: moving 0.5 straight into a wall gives
// -0.5 and counts, while sliding along the wall gives 0 and is passed over.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, const btVector3& d) : filter(f), dir(d) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching surfaces the motion leaves or grazes do not stop it.
        if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        // Passed-over surfaces return the old limit, so they do not hide a real obstacle farther
        // along the path.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = {PhysicsScene::EntryOf(r.m_hitCollisionObject), r.m_hitFraction, FromBt(r.m_hitPointLocal),
               FromBt(n)};
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 dir;
    SweepHit hit;
};

// Collects the entries a probe touches and, in the same pass, a push that leads out of them.
// Overlap reads the first and Penetration the second.
struct ContactCollector final : btCollisionWorld::ContactResultCallback {
    ContactCollector(const QueryFilter& f, const btCollisionObject* s) : filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(ProxyEntry(p)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet may hand over the probe as either object of the pair. Its normal points from B to
        // A, so it leads the probe outwards when the probe is A and has to be negated when it is
        // B.
        const bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        const float d = cp.getDistance();
        // Distances up to 0.0001 count as touching, so surfaces that just meet are found without
        // overlapping.
        if (d <= 1e-4f) found.push_back(PhysicsScene::EntryOf(other));
        // Real overlap alone adds to the push, by its depth: a distance of -0.03 with an upward
        // normal adds 0.03 upwards. The contributions of all reported points are summed.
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
    // A ray of zero length has no direction and counts as a miss; hit is left as it was, as with
    // any miss.
    if (from == to) return false;
    RayWalker walker(f, from, to, false);
    world_->getBroadphase()->rayTest(ToBt(from), ToBt(to), walker);
    if (!walker.found) return false;
    hit = walker.nearest;
    return true;
}

std::vector<SweepHit> PhysicsScene::RayAll(const Vector3& from, const Vector3& to,
                                           const QueryFilter& f) const {
    if (from == to) return {};
    RayWalker walker(f, from, to, true);
    world_->getBroadphase()->rayTest(ToBt(from), ToBt(to), walker);
    // The hits are in the order the broadphase visited them, not sorted by distance. The move is
    // written out because a member of a local object would otherwise be copied on return.
    return std::move(walker.hits);
}

bool PhysicsScene::Sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to,
                         const QueryFilter& f, SweepHit& hit) const {
    if (from == to) return false;
    SweepCollector cb(f, ToBt(to - from));
    const btQuaternion identity(0, 0, 0, 1);
    // Both transforms share the identity rotation, so the shape travels without turning and keeps
    // the orientation it has in its own space.
    world_->convexSweepTest(&shape, btTransform(identity, ToBt(from)), btTransform(identity, ToBt(to)), cb);
    // A null entry means that no surface was accepted, either because nothing was met or because
    // what was met did not face the motion.
    if (!cb.hit.entry) return false;
    hit = cb.hit;
    return true;
}

std::vector<PhysicsEntry*> PhysicsScene::Overlap(btCollisionShape& shape, const Vector3& at,
                                                 const QueryFilter& f) const {
    // The probe is a temporary object that is never added to the world; it lends the shape a
    // position for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(at)));
    ContactCollector cb(f, &probe);
    world_->contactTest(&probe, cb);
    // One object can report several contact points and so appear several times; sorting brings the
    // duplicates together for unique. The order is by address, so it means nothing to a caller and
    // can differ between runs.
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
    // The sum of depth times outward normal over the contact points, zero when nothing overlaps.
    // With several contacts it gives a direction out, not the shortest way.
    return cb.push;
}

}  // namespace platform::detail
