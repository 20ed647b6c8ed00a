/*
 * Forwards static queries to the PhysicsWorld of the current World and holds the layer matrices
 * that all worlds share. Each query looks the world up again through Current and falls back to
 * false or an empty list when there is none. The matrix setters raise a version number when a bit
 * really changes, which is how a collision world can tell that its pairs need filtering again.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

namespace {
// Bit b of masks[a] set means that layers a and b meet, so filling with ones lets all pairs meet.
// Both matrices share one version, so a change to either is noticed.
struct LayerMatrix {
    std::array<unsigned, 32> masks;
    std::array<unsigned, 32> triggerMasks;
    std::uint64_t version = 0;
    LayerMatrix() {
        masks.fill(~0u);
        triggerMasks.fill(~0u);
    }
};

// Sets or clears the symmetric bit pair (a, b) of one matrix; true when it changed.
bool SetPair(std::array<unsigned, 32>& masks, int a, int b, bool ignore) {
    // The copy is compared at the end, so setting a pair to the state it already has reports no
    // change and costs no new filtering.
    const auto before = masks;
    auto set = [&](int x, int y) {
        unsigned& mask = masks[static_cast<std::size_t>(x)];
        // For layers 2 and 5 with ignore true, this clears bit 5 of masks[2] and then bit 2 of
        // masks[5]. With a equal to b the same bit is written twice, which does no harm.
        mask = ignore ? mask & ~(1u << y) : mask | (1u << y);
    };
    set(a, b);
    set(b, a);
    return masks != before;
}
LayerMatrix& Matrix() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static LayerMatrix m;
    return m;
}
bool ValidLayers(int a, int b) {
    if (a >= 0 && a < 32 && b >= 0 && b < 32) return true;
    Log::Error("Physics : layers ", a, " and ", b, " must both be in 0..31");
    return false;
}
}  // namespace

PhysicsWorld* Physics::Current() {
    World* world = World::Current();
    // Nothing is cached, so a switch of the current world takes effect with the next query.
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    if (!physics)
        Log::WarnOnce("Physics.noWorld",
                      "Physics : no current world with a PhysicsWorld; queries find nothing");
    return physics;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = Current();
    // Without a world the call ends before hit is passed on, so the caller's hit keeps its old
    // contents.
    return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    PhysicsWorld* w = Current();
    // The null hit asks for the yes or no answer alone.
    return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = Current();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* w = Current();
    return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* w = Current();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = Current()) w->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // A layer outside 0..31 is logged and changes nothing; shifting by such a number would be
    // undefined.
    if (!ValidLayers(a, b)) return;
    LayerMatrix& m = Matrix();
    if (SetPair(m.masks, a, b, ignore)) ++m.version;
}

void Physics::IgnoreLayerTriggers(int a, int b, bool ignore) {
    if (!ValidLayers(a, b)) return;
    LayerMatrix& m = Matrix();
    if (SetPair(m.triggerMasks, a, b, ignore)) ++m.version;
}

bool Physics::GetIgnoreLayerTriggers(int a, int b) {
    if (!ValidLayers(a, b)) return false;
    // The stored bit means "meet" and the answer means "ignored", hence the negation. Invalid
    // layers answer false, the same as a pair that is not ignored.
    return !((Matrix().triggerMasks[static_cast<std::size_t>(a)] >> b) & 1u);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayers(a, b)) return false;
    return !((Matrix().masks[static_cast<std::size_t>(a)] >> b) & 1u);
}

void Physics::ResetLayerCollisions() {
    LayerMatrix& m = Matrix();
    const LayerMatrix fresh;
    // Matrices already in their initial state leave the version alone.
    if (m.masks == fresh.masks && m.triggerMasks == fresh.triggerMasks) return;
    m.masks = fresh.masks;
    m.triggerMasks = fresh.triggerMasks;
    // The version counts on instead of going back to 0, so a world that remembers an older number
    // still sees a difference.
    ++m.version;
}

unsigned Physics::CollisionMaskOf(int layer) {
    // The index wraps instead of being checked and logged as in the setters: 33 reads layer 1, and
    // -1 reads layer 31.
    return Matrix().masks[static_cast<std::size_t>(layer & 31)];
}
unsigned Physics::TriggerMaskOf(int layer) {
    return Matrix().triggerMasks[static_cast<std::size_t>(layer & 31)];
}
std::uint64_t Physics::LayerMatrixVersion() {
    return Matrix().version;
}

void RegisterPhysicsTypes() {
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<GroundCollider>();
    TypeRegistry::Register<Rigidbody>();
    TypeRegistry::Register<CharacterController>();
}

}  // namespace platform
