#pragma once
// Engine internal: the Bullet side of PhysicsWorld. Only the physics .cpp files include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class Rigidbody;
}

namespace platform::detail {

class PhysicsScene;
struct RayShape;

// One collider in the collision world.
struct PhysicsEntry {
    PhysicsScene* scene = nullptr;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    std::uint32_t serial = 0;  // stable while in the world: pair keys, delivery order
    std::size_t index = 0;     // place in PhysicsScene::entries_
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> body;  // a btRigidBody when dynamic
    ColliderShape local;                      // the LocalShape() it was built from
    Matrix4 matrix{1.0f};                     // the world matrix it was placed by
    Vector3 scale{1, 1, 1};
    Vector3 stepPosition{0, 0, 0};  // shape center at the last step (kinematic velocity)
    Vector3 velocity{0, 0, 0};      // velocity over the last step (dynamic: just before it)
    float mass = 0;
    int layer = 0;
    bool placed = false;  // built at least once: a later matrix change is a move
    bool trigger = false;
    bool mover = false;  // moves: a Rigidbody, a character, or moved by its transform
    bool dynamic = false;
    bool character = false;
    bool kinematicBody = false;      // the Rigidbody on the object was kinematic at build
    Rigidbody* rigidbody = nullptr;  // the enabled Rigidbody on the same object, if any
    int pairs = 0;                   // live pairs in the contact tracker

    btRigidBody* rigid() const { return dynamic ? static_cast<btRigidBody*>(body.get()) : nullptr; }
    Vector3 Center() const;
};

struct QueryFilter {
    unsigned layerMask = ~0u;
    bool triggers = false;
    const GameObject* skipObject = nullptr;
    bool Accept(const PhysicsEntry* e) const {
        return e && ((layerMask >> e->layer) & 1u) && (triggers || !e->trigger) && e->object != skipObject;
    }
};

struct SweepHit {
    PhysicsEntry* entry = nullptr;
    float fraction = 1;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
};

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;

    void Add(Collider& c);
    void Remove(Collider& c);
    void AddRigidbody(Rigidbody& rb);
    void RemoveRigidbody(Rigidbody& rb);
    // Rebuilds every entry of `go` (a Rigidbody came, went or changed kind).
    void RefreshObject(GameObject* go);

    void Step(float dt);
    void Sync(float dt);
    void SyncIfStale() {
        if (stale_) Sync(0);
    }
    void MarkStale() { stale_ = true; }
    // Puts a character's entry where its transform now is (after Move).
    void PlaceCharacter(PhysicsEntry& e);

    bool PairWanted(const PhysicsEntry& a, const PhysicsEntry& b) const;
    static PhysicsEntry* EntryOf(const btCollisionObject* o);
    // The broadphase group an entry of `layer` is added with: its layer's bit (every bit for a
    // layer out of range), so a query can pass over proxies of other layers without their entry.
    static int ProxyGroupOf(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : -1; }
    static PhysicsEntry* EntryOf(const Collider& c) { return c.entry_; }

    // Queries (no sync here: the caller syncs).
    bool Ray(const Vector3& from, const Vector3& to, const QueryFilter& f, SweepHit& hit) const;
    std::vector<SweepHit> RayAll(const Vector3& from, const Vector3& to, const QueryFilter& f) const;
    bool Sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to, const QueryFilter& f,
               SweepHit& hit) const;
    std::vector<PhysicsEntry*> Overlap(btCollisionShape& shape, const Vector3& at,
                                       const QueryFilter& f) const;
    // Contacts of `shape` placed at `at` that penetrate deeper than `minDepth`: push-out normals
    // (towards `at`) times depth, summed.
    Vector3 Penetration(btCollisionShape& shape, const Vector3& at, const QueryFilter& f) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }
    std::size_t size() const { return entries_.size(); }

private:
    void Build(PhysicsEntry& e);
    void Unlink(PhysicsEntry& e);
    void SyncEntry(PhysicsEntry& e, float dt);
    void ApplyMoves();
    void PrepareBodies(float dt);
    void WriteBack();
    void CollectContacts();
    btTransform PoseOf(const PhysicsEntry& e) const;

    struct Filter;
    struct Dispatcher;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<PhysicsEntry>> entries_;
    std::vector<Rigidbody*> rigidbodies_;
    ContactTracker contacts_;
    Vector3 gravity_{0, -9.81f, 0};
    std::uint32_t nextSerial_ = 1;
    std::uint64_t matrixVersion_ = 0;
    bool stale_ = true;
};

// Conversions between the engine's math types and Bullet's.
inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& scaled);
// The exact ray test's view of a collision object's shape and pose; false for shapes it lacks.
bool RayShapeOf(const btCollisionObject& object, RayShape& shape);

}  // namespace platform::detail
