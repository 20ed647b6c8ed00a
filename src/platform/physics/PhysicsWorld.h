#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
namespace detail {
class PhysicsScene;
}

// The collision world of one game World (a Bullet dynamics world), stepped once per fixed step.
//
// Each FixedStep(dt): pending MovePosition calls and forces are applied; colliders whose world
// matrix, shape fields, layer or trigger flag changed since the last look are brought up to date
// (one matrix compare per collider, nothing else for those that stayed put); Bullet steps once
// by dt; awake dynamic bodies write their pose back to their transform; then contacts are
// delivered to every active, enabled component of both objects.
//
// Which pairs report (never two colliders of the same object, never a layer pair the matrix of
// Physics::IgnoreLayerCollision ignores):
//  - trigger pairs (at least one collider is a trigger, the other trigger or solid; not between
//    layers Physics::IgnoreLayerTriggers keeps apart) report
//    OnTriggerEnter once, OnTriggerStay each later step while they overlap and OnTriggerExit when
//    they part, provided at least one of the two moves: it belongs to a Rigidbody, is a
//    CharacterController, or its transform has moved since it entered the world. Two colliders
//    that never moved never report each other (and cost nothing).
//  - collision pairs (both solid) report OnCollisionEnter to both sides when they start touching,
//    provided at least one is a simulated (non-kinematic) Rigidbody; solid kinematic or static
//    colliders do not report each other.
//  - a collider disabled, deactivated or destroyed while inside a trigger sends OnTriggerExit to the
//    other side at once, and to the components of its own object that are still active.
// Callbacks may destroy objects and switch colliders off: contacts are gathered first, then
// delivered, and each one is checked again (both colliders alive and in the world) just before.
//
// Queries see the colliders' current transforms: the world syncs moved colliders before the first
// query of each frame phase (early update, fixed step, update, late update, render) and after any
// collider joins; code that moves a collider and queries again within one Update calls
// Physics::SyncTransforms() in between.
class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;

    void EarlyUpdate() override;
    void FixedStep(float dt) override;
    void AfterUpdate() override;
    void AfterLateUpdate() override;
    void Render() override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggers triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggers triggers);
    void SyncTransforms();

    std::size_t colliderCount() const;
    detail::PhysicsScene& scene() { return *scene_; }  // engine internal

private:
    std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace platform
