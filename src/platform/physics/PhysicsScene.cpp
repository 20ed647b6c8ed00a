/*
 * Mirrors the engine's colliders into a Bullet world and carries motion and contacts back out.
 * Each collider has one entry: a solid collider of an object with a non-kinematic Rigidbody can
 * claim the simulated body, and other entries are kinematic objects placed by their transform. A
 * step applies queued moves, syncs transforms into Bullet, applies forces and drag, steps, writes
 * poses back, then gathers and delivers contacts. One pair rule, PairWanted, decides at the
 * broadphase, at dispatch and at contact collection. Bullet objects lead back to their entry
 * through the user pointer, so entries live on the heap and keep their address while in the world.
 */
#include "platform/physics/PhysicsScene.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace platform::detail {

namespace {
// Lengths carry no sign, so a mirrored axis yields a positive scale.
Vector3 ScaleOf(const Matrix4& m) {
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

// Column lengths of a turning matrix wobble in the last bits; only a real change of size rebuilds
// the shape (a rebuild re-adds the body and drops its pairs from the broadphase).
bool ScaleChanged(const Vector3& now, const Vector3& built) {
    // Relative above size 1, absolute below it: a built scale of 50 tolerates a change of 0.005,
    // one of 0.01 still tolerates 0.0001.
    constexpr float kTolerance = 1e-4f;
    for (int i = 0; i < 3; ++i)
        if (std::abs(now[i] - built[i]) > kTolerance * std::max(1.0f, std::abs(built[i]))) return true;
    return false;
}

Quaternion RotationOf(const Matrix4& m, const Vector3& scale) {
    glm::mat3 r;
    // Dividing by the scale leaves pure rotation columns; an axis scaled to zero has no direction,
    // so a fixed one stands in to avoid dividing by zero.
    for (int i = 0; i < 3; ++i) r[i] = scale[i] > 1e-12f ? Vector3(m[i]) / scale[i] : math::Right();
    return glm::normalize(glm::quat_cast(r));
}
}  // namespace

// Keeps pairs the layer matrix or the reporting rules rule out from ever being created.
struct PhysicsScene::Filter final : btOverlapFilterCallback {
    explicit Filter(const PhysicsScene& s) : scene(s) {}
    // Bullet asks this when two bounds begin to overlap and does not ask again while they stay
    // overlapped, which is why a rule change needs the entry re-added. Installing the callback
    // also replaces Bullet's own group and mask test.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = EntryOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const auto* b = EntryOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && scene.PairWanted(*a, *b);
    }
    const PhysicsScene& scene;
};

// Re-checks the same rules each step, so layer and mover changes apply to existing pairs too.
struct PhysicsScene::Dispatcher final : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* config, const PhysicsScene& s)
        : btCollisionDispatcher(config), scene(s) {}
    bool needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) override {
        const auto* a = EntryOf(o0);
        const auto* b = EntryOf(o1);
        // The base test refuses two inactive objects. Entries skip it because kinematic entries
        // are kept asleep, and a trigger touching a moving kinematic collider must still be
        // examined.
        if (!a || !b) return btCollisionDispatcher::needsCollision(o0, o1);
        return scene.PairWanted(*a, *b);
    }
    const PhysicsScene& scene;
};

Vector3 PhysicsEntry::Center() const {
    // A character stays upright, so its offset is scaled but not rotated: a local center of (0, 1,
    // 0) at scale 2 sits 2 above the position however the transform is tilted. PoseOf drops the
    // rotation to match.
    if (character) return Vector3(matrix[3]) + local.center * scale;
    return Vector3(matrix * Vector4(local.center, 1));
}

PhysicsScene::PhysicsScene() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), *this);
    // Bullet's default configuration sends sphere-box pairs through GJK/EPA, which is slow for a
    // sphere deep inside a box (every bullet in a level's bound volume, each step); its analytic
    // sphere-box test answers the same in a few operations.
    sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // The algorithm expects the sphere first. Bullet looks functions up by ordered shape types, so
    // the box-first order needs its own swapped entry.
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<Filter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(ToBt(gravity_));
    // Static and transform-moved colliders keep their bounds up to date through Sync, so Bullet
    // only refreshes the bounds of awake bodies.
    world_->setForceUpdateAllAabbs(false);
    // Remembering the current version keeps the first Sync from rebuilding everything.
    matrixVersion_ = Physics::LayerMatrixVersion();
}

PhysicsScene::~PhysicsScene() {
    for (auto& e : entries_) {
        e->collider->entry_ = nullptr;
        // Unlinking hands the velocities back to the Rigidbody and clears its body pointer, so it
        // has to happen while the world still exists.
        Unlink(*e);
    }
    entries_.clear();
    for (Rigidbody* rb : rigidbodies_) rb->registered_ = false;
    world_.reset();
}

PhysicsEntry* PhysicsScene::EntryOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsEntry*>(o->getUserPointer()) : nullptr;
}

bool PhysicsScene::PairWanted(const PhysicsEntry& a, const PhysicsEntry& b) const {
    if (a.object == b.object) return false;
    // The layer mask rules out trigger pairs too, before the trigger mask is looked at. For layers
    // 3 and 5, bit 5 of layer 3's mask decides.
    if (!((Physics::CollisionMaskOf(a.layer) >> b.layer) & 1u)) return false;
    if (a.trigger || b.trigger)
        return (a.mover || b.mover) && ((Physics::TriggerMaskOf(a.layer) >> b.layer) & 1u);
    return a.dynamic || b.dynamic;
}

void PhysicsScene::Add(Collider& c) {
    if (c.entry_) return;
    auto owned = std::make_unique<PhysicsEntry>();
    PhysicsEntry& e = *owned;
    e.scene = this;
    e.collider = &c;
    e.object = c.gameObject();
    e.serial = nextSerial_++;
    // The index is the slot the entry is about to take; Remove relies on it to find the entry
    // without a search.
    e.index = entries_.size();
    e.character = std::string_view(c.TypeName()) == "CharacterController";
    entries_.push_back(std::move(owned));
    c.entry_ = &e;
    Build(e);
    // Starting from the present center keeps the first computed velocity from including a jump
    // from the origin.
    e.stepPosition = e.Center();
    stale_ = true;
}

void PhysicsScene::Remove(Collider& c) {
    PhysicsEntry* e = c.entry_;
    if (!e) return;
    GameObject* go = e->object;
    // Read before Unlink, which clears the flag.
    const bool wasDynamic = e->dynamic;
    Unlink(*e);
    c.entry_ = nullptr;
    std::unique_ptr<PhysicsEntry> owned = std::move(entries_[e->index]);
    // The last entry fills the gap: removing index 1 of 4 moves entry 3 to slot 1 and updates its
    // index. When the removed entry is itself the last, popping is enough.
    if (e->index + 1 != entries_.size()) {
        entries_[e->index] = std::move(entries_.back());
        entries_[e->index]->index = e->index;
    }
    entries_.pop_back();
    if (wasDynamic) RefreshObject(go);  // another solid collider of the object may carry the body now
    // The entry is out of the list and the world by now, but still owned here, so the tracker can
    // read it while dropping its pairs.
    contacts_.Forget(*owned);
}

void PhysicsScene::Unlink(PhysicsEntry& e) {
    if (!e.body) return;
    // Velocities are saved on the Rigidbody so that the next Build can restore them; a rebuild
    // therefore does not stop a moving object.
    if (btRigidBody* body = e.rigid()) {
        if (e.rigidbody) {
            e.rigidbody->velocity_ = FromBt(body->getLinearVelocity());
            e.rigidbody->angularVelocity_ = FromBt(body->getAngularVelocity());
            e.rigidbody->body_ = nullptr;
        }
    }
    world_->removeCollisionObject(e.body.get());
    // The body points to the shape, so it goes first. The dynamic flag is cleared last because
    // rigid() depends on it.
    e.body.reset();
    e.shape.reset();
    e.dynamic = false;
}

void PhysicsScene::AddRigidbody(Rigidbody& rb) {
    if (rb.registered_) return;
    // Set before the refresh, since Build treats an unregistered Rigidbody as absent.
    rb.registered_ = true;
    rigidbodies_.push_back(&rb);
    RefreshObject(rb.gameObject());
}

void PhysicsScene::RemoveRigidbody(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.registered_ = false;
    std::erase(rigidbodies_, &rb);
    RefreshObject(rb.gameObject());
}

// Everything is unlinked before anything is built, which frees the Rigidbody's body pointer. With
// two solid boxes, the first built becomes the simulated body and the second, finding it taken,
// becomes a kinematic object.
void PhysicsScene::RefreshObject(GameObject* go) {
    // Solid colliders are rebuilt in component order, so the first one claims the body.
    for (auto& e : entries_)
        if (e->object == go) Unlink(*e);
    for (const auto& comp : go->components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->entry_ && c->entry_->scene == this)
            Build(*c->entry_);
    stale_ = true;
}

void PhysicsScene::Build(PhysicsEntry& e) {
    Unlink(e);
    Collider& c = *e.collider;
    GameObject* go = e.object;
    e.local = c.LocalShape();
    e.trigger = c.isTrigger && !e.character;
    e.layer = go->layer();
    const Matrix4& m = go->transform()->localToWorldMatrix();
    // The first placement is not a move. Later differences set a flag on the collider itself, and
    // from then on it counts as a mover.
    if (e.placed && m != e.matrix) c.moved_ = true;
    e.placed = true;
    e.matrix = m;
    e.scale = ScaleOf(e.matrix);
    Rigidbody* rb = go->GetComponent<Rigidbody>();
    if (rb && !(rb->registered_ && rb->isActiveAndEnabled())) rb = nullptr;
    e.rigidbody = rb;
    e.kinematicBody = rb && rb->isKinematic;
    e.mover = c.moved_ || e.character || rb != nullptr;
    // One Rigidbody drives at most one body, so a collider that finds it claimed stays kinematic.
    e.dynamic = rb && !rb->isKinematic && !e.trigger && !e.character && !rb->body_;
    e.shape = MakeShape(e.local.Scaled(e.scale));
    const btTransform pose = PoseOf(e);
    if (e.dynamic) {
        e.mass = rb->effectiveMass();
        btVector3 inertia(0, 0, 0);
        e.shape->calculateLocalInertia(e.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(e.mass, nullptr, e.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        // Without this flag, adding the body to the world would overwrite its own gravity with the
        // world's, and useGravity would have no effect.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(rb->useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        body->setLinearVelocity(ToBt(rb->velocity_));
        body->setAngularVelocity(ToBt(rb->angularVelocity_));
        body->setAngularFactor(rb->freezeRotation ? 0.0f : 1.0f);
        btVector3 center;
        btScalar radius;
        e.shape->getBoundingSphere(center, radius);
        // Continuous collision starts once a body travels more than half its bounding radius in a
        // step, and sweeps a slightly smaller sphere. A bounding radius of 0.5 gives a threshold
        // of 0.25 and a swept radius of 0.4.
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.8f);
        body->setUserPointer(&e);
        rb->body_ = &e;
        // The mask accepts everything because Filter decides the pairs; the group only carries the
        // layer for queries.
        world_->addRigidBody(body.get(), ProxyGroupOf(e.layer), -1);
        e.body = std::move(body);
    } else {
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(e.shape.get());
        obj->setWorldTransform(pose);
        obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                               (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Asleep, the object is passed over when Bullet refreshes bounds, so code that moves it
        // must call updateSingleAabb.
        obj->setActivationState(ISLAND_SLEEPING);
        obj->setUserPointer(&e);
        world_->addCollisionObject(obj.get(), ProxyGroupOf(e.layer), -1);
        e.body = std::move(obj);
    }
}

btTransform PhysicsScene::PoseOf(const PhysicsEntry& e) const {
    const Quaternion q = e.character ? Quaternion(1, 0, 0, 0) : RotationOf(e.matrix, e.scale);
    return btTransform(ToBt(q), ToBt(e.Center()));
}

void PhysicsScene::Sync(float dt) {
    if (matrixVersion_ != Physics::LayerMatrixVersion()) {
        // The layer matrix changed: re-add everything so pairs are filtered anew.
        matrixVersion_ = Physics::LayerMatrixVersion();
        for (auto& e : entries_) Build(*e);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) SyncEntry(*entries_[i], dt);
    stale_ = false;
}

void PhysicsScene::SyncEntry(PhysicsEntry& e, float dt) {
    const Collider& c = *e.collider;
    const Matrix4& m = e.object->transform()->localToWorldMatrix();
    // An exact compare is enough, because WriteBack and PlaceCharacter store the matrix they
    // produce and their own changes do not look like moves.
    const bool moved = m != e.matrix;
    if (e.rigidbody && e.rigidbody->isKinematic != e.kinematicBody) {
        // Switching between kinematic and simulated can change which collider holds the body, so
        // the whole object is rebuilt, not just this entry.
        RefreshObject(e.object);
    } else if (c.LocalShape() != e.local || (c.isTrigger && !e.character) != e.trigger ||
               e.object->layer() != e.layer || (moved && !e.mover) ||
               (moved && ScaleChanged(ScaleOf(m), e.scale))) {
        // A collider that starts moving is re-added, so pairs filtered out while it stood still form.
        Build(e);
    } else if (moved) {
        e.matrix = m;
        e.body->setWorldTransform(PoseOf(e));
        // A simulated body moved through its transform is teleported with its velocity kept. It is
        // woken because a sleeping body would hang at the new place.
        if (btRigidBody* body = e.rigid()) {
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->activate(true);
        }
        world_->updateSingleAabb(e.body.get());
    }
    // Syncs for queries pass a dt of 0 and leave stepPosition alone, so movement between steps
    // adds up until the next step. Going from x = 1 to 1.2 with dt 0.02 gives a velocity of 10.
    // Simulated bodies get theirs in PrepareBodies.
    if (dt > 0 && e.mover && !e.dynamic) {
        const Vector3 p = e.Center();
        e.velocity = (p - e.stepPosition) / dt;
        e.stepPosition = p;
    }
}

void PhysicsScene::PlaceCharacter(PhysicsEntry& e) {
    // stepPosition is left as it was, so the next step still counts this move in the character's
    // velocity.
    e.matrix = e.object->transform()->localToWorldMatrix();
    e.body->setWorldTransform(PoseOf(e));
    world_->updateSingleAabb(e.body.get());
}

void PhysicsScene::ApplyMoves() {
    for (std::size_t i = 0; i < rigidbodies_.size(); ++i) {
        Rigidbody* rb = rigidbodies_[i];
        Transform* t = rb->transform();
        // Moving the transform before Sync lets kinematic colliders pick up the matching velocity
        // in the same step.
        if (rb->movePosition_) t->SetPosition(*rb->movePosition_);
        if (rb->moveRotation_) t->SetRotation(*rb->moveRotation_);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
    }
}

void PhysicsScene::PrepareBodies(float dt) {
    for (Rigidbody* rb : rigidbodies_) {
        PhysicsEntry* e = rb->body_;
        btRigidBody* body = e ? e->rigid() : nullptr;
        if (!body) continue;
        // Inertia depends on mass, so both are replaced together.
        if (rb->effectiveMass() != e->mass) {
            e->mass = rb->effectiveMass();
            btVector3 inertia(0, 0, 0);
            e->shape->calculateLocalInertia(e->mass, inertia);
            body->setMassProps(e->mass, inertia);
        }
        // Set each step, so changes to the scene's gravity, useGravity or freezeRotation take
        // effect without a rebuild.
        body->setGravity(rb->useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        body->setAngularFactor(rb->freezeRotation ? 0.0f : 1.0f);
        if (rb->freezeRotation) body->setAngularVelocity(btVector3(0, 0, 0));
        if (rb->force_ != Vector3(0) || rb->torque_ != Vector3(0)) {
            // Bullet ignores forces on a sleeping body, so it is woken first. The sums are then
            // cleared so that they act for one step only.
            body->activate(true);
            body->applyCentralForce(ToBt(rb->force_));
            body->applyTorque(ToBt(rb->torque_));
            rb->force_ = rb->torque_ = Vector3(0);
        }
        // Dividing slows the body without ever reversing it, however large the drag: at drag 2 and
        // dt 0.02, a speed of 10 becomes about 9.62.
        if (rb->drag > 0) body->setLinearVelocity(body->getLinearVelocity() / (1 + rb->drag * dt));
        if (rb->angularDrag > 0)
            body->setAngularVelocity(body->getAngularVelocity() / (1 + rb->angularDrag * dt));
        // Taken before the step, so it shows the speed going into a collision rather than what the
        // solver left.
        e->velocity = FromBt(body->getLinearVelocity());
    }
}

void PhysicsScene::WriteBack() {
    for (Rigidbody* rb : rigidbodies_) {
        PhysicsEntry* e = rb->body_;
        btRigidBody* body = e ? e->rigid() : nullptr;
        // Sleeping bodies have not moved, so their transforms stay untouched.
        if (!body || !body->isActive()) continue;
        const btTransform& pose = body->getWorldTransform();
        const Quaternion q = FromBt(pose.getRotation());
        // The body's origin is the shape's center, not the object's. With a center of (0, 1, 0) at
        // scale 1 and a quarter turn about z, the offset is (-1, 0, 0), so a body at x = 5 puts
        // the object at x = 6.
        const Vector3 offset = q * (e->local.center * e->scale);
        Transform* t = e->object->transform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()) - offset, q);
        e->matrix = t->localToWorldMatrix();
    }
}

void PhysicsScene::CollectContacts() {
    constexpr float kTouching = 1e-3f;
    contacts_.BeginStep();
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        PhysicsEntry* a = EntryOf(m->getBody0());
        PhysicsEntry* b = EntryOf(m->getBody1());
        // A manifold can outlast the rules that allowed it, because a refused pair is no longer
        // updated, so the rule is checked again.
        if (!a || !b || !PairWanted(*a, *b)) continue;
        int best = -1;
        // Negative distances are penetration. Points further apart than 0.001 do not count, and
        // the deepest of the rest represents the pair: of 0.002, -0.01 and -0.03, the last wins.
        float depth = kTouching;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            // A point the solver pushed on touched during this step, even if it was still a hair
            // apart when contacts were found (the solver then stopped the body right at the surface).
            const btManifoldPoint& pt = m->getContactPoint(j);
            const float d = pt.getAppliedImpulse() > 0 ? std::min(pt.getDistance(), 0.0f) : pt.getDistance();
            if (d <= depth) {
                depth = d;
                best = j;
            }
        }
        if (best < 0) continue;
        const btManifoldPoint& p = m->getContactPoint(best);
        // Bullet's normal points from the second body towards the first, and the point lies on the
        // second body's surface.
        contacts_.Report({a, b, FromBt(p.getPositionWorldOnB()), FromBt(p.m_normalWorldOnB)});
    }
    contacts_.EndStep();
}

void PhysicsScene::Step(float dt) {
    ApplyMoves();
    Sync(dt);
    PrepareBodies(dt);
    // With zero substeps Bullet takes exactly one step of length dt instead of running its own
    // time accumulator.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    CollectContacts();
    stale_ = true;  // colliders that follow a body are placed at the next sync
    contacts_.Deliver();
    // A query made inside a callback may have synced and cleared the flag, and later callbacks may
    // have moved colliders since.
    stale_ = true;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    // Keeps a collider with zero size or scale from producing a degenerate shape.
    constexpr float kMin = 1e-3f;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, kMin));
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(s.radius, kMin);
            // Bullet's capsule height leaves out the caps. Height 2 with radius 0.5 gives a
            // straight part of 1; height 0.8 would give -0.2, so it is clamped to 0 and the
            // capsule becomes a sphere.
            const float cylinder = std::max(s.height - 2 * r, 0.0f);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Box:
        default:
            return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(kMin))));
    }
}

}  // namespace platform::detail
