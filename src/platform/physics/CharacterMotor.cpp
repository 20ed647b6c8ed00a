#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"

namespace platform::detail {

namespace {
constexpr float kEpsilon = 1e-5f;
const Vector3 kUp{0, 1, 0};
}  // namespace

CharacterMotor::CharacterMotor(PhysicsScene& scene, const PhysicsEntry& self, const Settings& settings)
    : scene_(scene),
      shape_(*static_cast<const btConvexShape*>(self.shape.get())),
      filter_{Physics::CollisionMaskOf(self.layer), false, self.object},
      s_(settings),
      cosLimit_(std::cos(std::clamp(settings.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad)) {
    s_.skin = std::max(s_.skin, 1e-3f);
    const auto& capsule = static_cast<const btCapsuleShape&>(shape_);
    bottom_ = capsule.getHalfHeight() + capsule.getRadius();
    s_.stepOffset = std::max(s_.stepOffset, 0.0f);
}

Vector3 CharacterMotor::Move(Vector3 p, const Vector3& motion, CollisionFlags& flags) {
    p = Depenetrate(p);
    const Vector3 side(motion.x, 0, motion.z);
    const float length = glm::length(side);
    // Chunks short enough that a walkable slope rises less than the step offset over each one.
    int chunks = 1;
    const float tanLimit = std::tan(std::clamp(s_.slopeLimit, 1.0f, 89.0f) * math::kDeg2Rad);
    if (s_.stepOffset > 0 && length > 0)
        chunks = std::clamp(int(std::ceil(length * tanLimit / s_.stepOffset)), 1, 8);
    for (int i = 0; i < chunks; ++i) {
        const float lift = length > kEpsilon ? s_.stepOffset : 0;
        Pass pass = Run(p, side / float(chunks), motion.y / float(chunks), lift);
        if (pass.rejected) pass = Run(p, side / float(chunks), motion.y / float(chunks), 0);
        p = pass.p;
        flags |= pass.flags;
        s_.wasGrounded = HasFlag(pass.flags, CollisionFlags::Below);
    }
    return p;
}

CharacterMotor::Pass CharacterMotor::Run(const Vector3& start, const Vector3& side, float vertical,
                                         float lift) const {
    Pass pass{start};
    SweepHit hit;
    const float up = lift + std::max(vertical, 0.0f);
    if (up > 0 && SweepBy(pass.p, kUp * up, &hit)) pass.flags |= CollisionFlags::Above;
    const float lifted = std::clamp(pass.p.y - start.y, 0.0f, lift);

    Slide(pass.p, side, pass.flags);

    // Down: undo the lift, fall as asked, and look a little further (and a step further when the
    // character stood on ground) so walking down slopes and steps keeps it grounded.
    const float down = lifted + std::max(-vertical, 0.0f);
    const float reach = down + 2 * s_.skin + (s_.wasGrounded && vertical <= 0 ? s_.stepOffset : 0);
    Vector3 probe = pass.p;
    if (SweepBy(probe, -kUp * reach, &hit)) {
        pass.p = probe;
        if (hit.normal.y > 0.05f) pass.flags |= CollisionFlags::Below;
        // What the lift carried it onto must be no higher than a step, and flat enough to stand on.
        const float feet = start.y - bottom_;
        if (lifted > kEpsilon && (hit.point.y - feet > s_.stepOffset + s_.skin || !Walkable(hit)))
            pass.rejected = true;
    } else {
        pass.p.y -= down;
    }
    return pass;
}

bool CharacterMotor::SweepBy(Vector3& p, const Vector3& delta, SweepHit* out) const {
    const float length = glm::length(delta);
    if (length < kEpsilon) return false;
    SweepHit hit;
    if (!scene_.Sweep(shape_, p, p + delta, filter_, hit)) {
        p += delta;
        return false;
    }
    // Stop a skin short of the surface, measured along its normal.
    const Vector3 dir = delta / length;
    const float approach = std::max(-glm::dot(glm::normalize(hit.normal), dir), 0.05f);
    const float travel = std::max(hit.fraction * length - s_.skin / approach, 0.0f);
    p += dir * travel;
    if (out) *out = hit;
    return true;
}

void CharacterMotor::Slide(Vector3& p, const Vector3& side, CollisionFlags& flags) const {
    Vector3 remaining = side;
    for (int i = 0; i < 4 && glm::length(remaining) > kEpsilon; ++i) {
        const Vector3 before = p;
        SweepHit hit;
        if (!SweepBy(p, remaining, &hit)) return;
        flags |= CollisionFlags::Sides;
        Vector3 n(hit.normal.x, 0, hit.normal.z);
        if (glm::length(n) < 1e-4f) return;
        n = glm::normalize(n);
        Vector3 rest = remaining - (p - before);
        rest -= n * glm::dot(rest, n);
        rest.y = 0;
        if (glm::dot(rest, side) <= 0) return;
        remaining = rest;
    }
}

bool CharacterMotor::Walkable(const SweepHit& hit) const {
    const Vector3 n = glm::normalize(hit.normal);
    if (n.y >= cosLimit_ - 1e-4f) return true;
    // A rounded contact on an edge has a tilted normal over flat ground: look at the surface itself,
    // just inside the contact point, from above.
    Vector3 inward(-n.x, 0, -n.z);
    if (glm::length(inward) < 1e-4f) return false;
    inward = glm::normalize(inward) * 0.01f;
    const Vector3 from = hit.point + inward + kUp * 0.1f;
    SweepHit ground;
    if (!scene_.Ray(from, from - kUp * 0.2f, filter_, ground)) return false;
    return glm::normalize(ground.normal).y >= cosLimit_ - 1e-4f;
}

Vector3 CharacterMotor::Depenetrate(Vector3 p) const {
    auto& shape = const_cast<btConvexShape&>(shape_);
    for (int i = 0; i < 4; ++i) {
        const Vector3 push = scene_.Penetration(shape, p, filter_);
        if (glm::length(push) < 1e-4f) break;
        p += push + glm::normalize(push) * (s_.skin * 0.5f);
    }
    return p;
}

}  // namespace platform::detail
