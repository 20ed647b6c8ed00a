#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class PhysicsWorld;

// Queries on the current world's PhysicsWorld, and the layer collision matrix. With no current
// world or no PhysicsWorld in it, queries find nothing (one warning).
// Result order is fixed: RaycastAll by distance, OverlapSphere by distance from the center to
// each collider's bounds; ties by collider instance id.
class Physics {
public:
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
    // Brings every moved collider up to date now (see PhysicsWorld on when this happens by itself).
    static void SyncTransforms();

    // The 32 x 32 matrix is symmetric and global (every world shares it); all pairs collide at first.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Trigger pairs alone: two layers whose triggers need not see each other (members of a crowd
    // that its avoidance keeps apart) still collide as solids, so a falling body still lands on them.
    static void IgnoreLayerTriggers(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerTriggers(int layerA, int layerB);
    // Both matrices back to "everything meets everything".
    static void ResetLayerCollisions();
    // Bit mask of the layers `layer` collides with.
    static unsigned CollisionMaskOf(int layer);
    // Bit mask of the layers whose triggers pair with `layer` (within CollisionMaskOf).
    static unsigned TriggerMaskOf(int layer);
    // Bumped by every matrix change, so collision worlds know to filter their pairs anew.
    static std::uint64_t LayerMatrixVersion();

private:
    static PhysicsWorld* Current();
};

// Adds the physics components to the TypeRegistry (templates create them by class name).
void RegisterPhysicsTypes();

}  // namespace platform
