/*
 * Holds the agent's side of crowd movement. Changes of destination, stop and reset are recorded
 * here and flagged with requestDirty_ for the crowd to pick up later, while SetDestination and
 * Warp also query the mesh at once because they must report whether a point was found. A
 * destination is refused until the agent has both a system and a crowd slot.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshSystem.h"

namespace platform {

// The system, slot and destination keep their defaults, so a copy has to join the crowd itself
// when enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      height(other.height),
      updateRotation(other.updateRotation),
      autoBraking(other.autoBraking),
      obstacleAvoidance(other.obstacleAvoidance) {}

void NavMeshAgent::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("speed", speed);
    v("angularSpeed", angularSpeed);
    v("acceleration", acceleration);
    v("stoppingDistance", stoppingDistance);
    v("radius", radius);
    v("height", height);
    v("updateRotation", updateRotation);
    v("autoBraking", autoBraking);
    v("obstacleAvoidance", obstacleAvoidance);
}

void NavMeshAgent::OnEnable() {
    World* world = gameObject()->world();
    NavMeshSystem* system = world ? world->GetSystem<NavMeshSystem>() : nullptr;
    if (!system) {
        Log::WarnOnce("NavMeshAgent.nosystem",
                      "NavMeshAgent : the world has no NavMeshSystem; agents stay put");
        return;
    }
    system->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->RemoveAgent(*this);
    // Clearing these means an agent enabled again starts without a destination and not stopped.
    hasDestination_ = false;
    stopped_ = false;
    motion_ = Motion::Idle;
    remaining_ = 0;
}

void NavMeshAgent::OnDestroy() {
    if (system_) system_->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!system_ || crowdIndex_ < 0) return false;
    Vector3 onMesh;
    if (!system_->crowd()->Nearest(target, system_->settings().placementExtents, onMesh)) return false;
    // Snapped points are compared, so asking for the same place every frame raises no new request,
    // even if the raw targets differ slightly but snap to one point.
    if (!hasDestination_ || onMesh != destination_) requestDirty_ = true;
    destination_ = onMesh;
    hasDestination_ = true;
    return true;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    requestDirty_ = true;
    if (!stopped_ && motion_ == Motion::Holding) motion_ = Motion::Idle;  // walk on toward the destination
}

bool NavMeshAgent::hasPath() const {
    // An agent that is Holding still has a path; an Idle one does not.
    return hasDestination_ && crowdIndex_ >= 0 && motion_ != Motion::Idle;
}

bool NavMeshAgent::pathPending() const {
    if (!hasDestination_ || crowdIndex_ < 0 || stopped_) return false;
    // Covers the stages in turn: the request not yet passed on, not yet taken up, and the crowd
    // still searching.
    return requestDirty_ || motion_ == Motion::Idle || system_->crowd()->Searching(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!system_ || !system_->crowd()) return false;
    NavCrowd& crowd = *system_->crowd();
    Vector3 onMesh;
    if (!crowd.Nearest(position, system_->settings().placementExtents, onMesh)) return false;
    // The lookup comes first so that a failed one leaves the agent in its present slot.
    crowd.Leave(*this);
    return crowd.Join(*this, onMesh);
}

void NavMeshAgent::ResetPath() {
    // destination_ keeps its old value, but with this flag down SetDestination raises a request
    // even for that same point.
    hasDestination_ = false;
    requestDirty_ = true;
    remaining_ = 0;
}

}  // namespace platform
