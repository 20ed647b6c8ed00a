#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace platform {

class NavMeshSystem;

// How hard an agent works to steer around other agents (more samples cost more time).
enum class NavAvoidanceQuality { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };

// Moves its object over the baked navigation mesh as a member of the world's crowd: it plans a
// path to its destination, steers around other agents, stops within stoppingDistance and
// writes its position (and, with updateRotation, its heading) to the transform each frame.
// While disabled it is not part of the crowd.
class NavMeshAgent : public Component {
    ZINTRA_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;        // metres per second
    float angularSpeed = 360;  // degrees per second
    float acceleration = 8;    // metres per second squared
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    bool updateRotation = true;  // false leaves the heading to the game
    bool autoBraking = true;     // slow down to arrive instead of overshooting
    NavAvoidanceQuality obstacleAvoidance = NavAvoidanceQuality::Medium;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);  // configuration only, never crowd membership
    void Fields(FieldVisitor& v) override;

    // Plans toward the point of the mesh nearest `target`; false when there is no mesh near it
    // or the agent is not on the mesh. The path itself is made during the frame (pathPending).
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    // Stopping keeps the destination; resuming walks on toward it.
    void SetStopped(bool stopped);
    // Along the path to the destination; 0 without one.
    float remainingDistance() const { return hasDestination_ ? remaining_ : 0; }
    Vector3 velocity() const { return velocity_; }
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Moves the agent to the mesh point nearest `position` at once; false when there is none.
    bool Warp(const Vector3& position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshSystem;
    friend class NavCrowd;

    enum class Motion { Idle, Moving, Holding };

    NavMeshSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    int listIndex_ = -1;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool requestDirty_ = false;  // destination or stop state changed since the crowd last heard
    Motion motion_ = Motion::Idle;
    Vector3 destination_{0, 0, 0};
    Vector3 requested_{0, 0, 0};  // the target the crowd is walking toward
    Vector3 written_{0, 0, 0};    // where the crowd last put the transform
    Vector3 velocity_{0, 0, 0};
    float remaining_ = 0;
    float appliedSpeed_ = -1;  // crowd parameters as last sent
    float appliedAcceleration_ = -1;
    float appliedRadius_ = -1;
    float appliedHeight_ = -1;
    NavAvoidanceQuality appliedAvoidance_ = NavAvoidanceQuality::None;
};

}  // namespace platform

ZINTRA_ENUM(platform::NavAvoidanceQuality, {"None", 0}, {"Low", 1}, {"Medium", 2}, {"Good", 3}, {"High", 4});
