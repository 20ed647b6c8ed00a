#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

namespace detail {
struct PhysicsEntry;
class PhysicsScene;
}  // namespace detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Makes its object a simulated body. The body takes its shape from the first solid (non-trigger)
// collider on the same object; further colliders there, and colliders on children, follow the
// transform the body writes back after each step. A kinematic body is moved by game code (its
// transform or MovePosition) and pushes dynamic bodies without being pushed. Without a solid
// collider on its object the body is not simulated (one warning).
class Rigidbody : public Component {
    ZINTRA_COMPONENT(Rigidbody)
public:
    float mass = 1;
    float drag = 0;  // per second: velocity *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);  // configuration only

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    // Force and Acceleration act over the next step; Impulse and VelocityChange change the velocity now.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Places the body at the next step (a dynamic body keeps its velocity).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    bool IsSleeping() const;
    void WakeUp();
    // Whether a simulated body exists for it now (enabled, not kinematic, with a solid collider).
    bool isSimulated() const { return body_ != nullptr; }

private:
    friend class detail::PhysicsScene;
    float effectiveMass() const { return mass > 1e-6f ? mass : 1e-6f; }

    detail::PhysicsEntry* body_ = nullptr;  // the entry of the collider that carries the body
    bool registered_ = false;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 force_{0, 0, 0};
    Vector3 torque_{0, 0, 0};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
};

}  // namespace platform
