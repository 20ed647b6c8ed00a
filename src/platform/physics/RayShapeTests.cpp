/*
 * Intersects a segment with a sphere, capsule or box in closed form. IntersectRay moves the
 * segment into the shape's local frame, runs the test for its kind there and turns the normal back
 * into world space. Hit positions are fractions of the unnormalised from..to vector, so the change
 * of frame leaves them as they are. RayShapeOf reads a shape out of a Bullet object, and
 * ExactShapeRay and BulletShapeRay place the same temporary object to answer one ray by either
 * route.
 */
#include "platform/physics/RayShapeTests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/PhysicsScene.h"

namespace platform::detail {

namespace {
// Double precision inside: rays run up to 100 km, and the quadratics below cancel badly in float.
using D3 = glm::dvec3;

// Entry into a sphere at the origin; the segment starts outside it.
bool Sphere(const D3& o, const D3& d, double r, double& t, D3& n) {
    // Solves |o + d*t| = r for the smaller root. With o = (0,0,-5), d = (0,0,10), r = 1: c = 24, b
    // = -50, a = 100, disc = 100, so t = (50 - 10) / 100 = 0.4, which is the point z = -1.
    const double c = glm::dot(o, o) - r * r;
    const double b = glm::dot(o, d);
    // A negative c means the start is inside, and b >= 0 means the segment does not approach the
    // centre. A zero d gives b = 0 and leaves here too, which keeps the division by a below valid.
    if (c < 0 || b >= 0) return false;
    const double a = glm::dot(d, d);
    const double disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    n = (o + d * t) / r;
    return true;
}

// The first entry into the union of the side and the two cap spheres is the earliest entry into
// any of them, since the segment starts outside all three.
bool Capsule(const D3& o, const D3& d, int k, double h, double r, double& t, D3& n) {
    D3 nearest(0);
    nearest[k] = std::clamp(o[k], -h, h);
    // Measured from the nearest point of the core line. Without this test a start inside the
    // straight part but outside a cap sphere would report its entry into that cap, a point within
    // the capsule.
    if (glm::dot(o - nearest, o - nearest) < r * r) return false;
    bool found = false;
    t = std::numeric_limits<double>::infinity();
    // Dropping the component along the axis reduces the side to a circle test in two dimensions.
    D3 op = o, dp = d;
    op[k] = dp[k] = 0;
    const double a = glm::dot(dp, dp), b = glm::dot(op, dp), c = glm::dot(op, op) - r * r;
    // A segment parallel to the axis has a = 0 and cannot enter through the side. One that starts
    // within the infinite cylinder but past an end can only enter through a cap.
    if (a > 0 && b < 0 && c >= 0 && b * b - a * c >= 0) {
        const double s = (-b - std::sqrt(b * b - a * c)) / a;
        // The infinite cylinder counts only between the cap centres; past them the spheres below
        // decide.
        if (std::abs(o[k] + d[k] * s) <= h) {
            t = s;
            n = (op + dp * s) / r;
            found = true;
        }
    }
    for (const double end : {-h, h}) {
        D3 oc = o;
        oc[k] -= end;
        double s;
        D3 m;
        if (Sphere(oc, d, r, s, m) && s < t) {
            t = s;
            n = m;
            found = true;
        }
    }
    return found;
}

// Slabs: the entry is the latest of the three slab entries, if it comes before the earliest exit.
bool Box(const D3& o, const D3& d, const D3& e, double& t, D3& n) {
    double enter = -std::numeric_limits<double>::infinity(), exit = -enter;
    int face = -1;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this slab would divide by zero. It either misses the box outright
        // or is not limited by this axis.
        if (d[i] == 0) {
            if (std::abs(o[i]) > e[i]) return false;
            continue;
        }
        // With e = 1, o = -3 and d = 4 on one axis, near = 0.5 and far = 1, so the box is entered
        // halfway along and the normal is -1 on that axis.
        double near = (-e[i] - o[i]) / d[i], far = (e[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        // The strict comparison lets the lower axis keep the face when two slabs are entered at
        // the same fraction, as on an edge.
        if (near > enter) {
            enter = near;
            face = i;
        }
        exit = std::min(exit, far);
    }
    // No face was set if d is zero on all axes; a negative entry means the start is inside the box
    // or already past it.
    if (face < 0 || enter < 0 || enter > exit) return false;
    t = enter;
    n = D3(0);
    n[face] = d[face] > 0 ? -1 : 1;
    return true;
}

// Radius of a sphere about the shape's centre that holds all of it: a capsule with halfHeight 2
// and radius 0.5 gives 2.5.
float BoundingRadius(const RayShape& s) {
    switch (s.kind) {
        case RayShape::Kind::Sphere:
            return s.radius;
        case RayShape::Kind::Capsule:
            return s.halfHeight + s.radius;
        case RayShape::Kind::Box:
            break;
    }
    return glm::length(s.halfExtents);
}

// Whether the shape's bounding sphere lies wholly past `limit` along the segment: most candidates
// behind a known hit are dropped here for a dot product (a millimetre of slack covers rounding).
bool BeyondLimit(const RayShape& s, const Vector3& from, const Vector3& to, float limit) {
    const Vector3 delta = to - from;
    // The caller rules out from == to first, as a zero length would make the division below
    // meaningless.
    const float length = glm::length(delta);
    const float along = glm::dot(s.position - from, delta) / length;
    // The slack grows with the segment, as float error does: 1000 units add 0.01 to the fixed
    // 0.001.
    return along - BoundingRadius(s) > limit * length + 1e-3f + 1e-5f * length;
}

btTransform PoseOf(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}
}  // namespace

bool IntersectRay(const RayShape& s, const Vector3& from, const Vector3& to, float limit, RayShapeHit& hit) {
    if (from == to || BeyondLimit(s, from, to, limit)) return false;
    const glm::dmat3 basis(s.basis);
    // The transpose is the inverse only while the basis is orthonormal, so RayShape must carry no
    // scale in it.
    const glm::dmat3 inverse = glm::transpose(basis);
    // Widened to double before subtracting, so the difference of two large positions loses nothing
    // more.
    const D3 o = inverse * (D3(from) - D3(s.position));
    const D3 d = inverse * (D3(to) - D3(from));
    double t = 0;
    D3 n(0);
    bool found = false;
    switch (s.kind) {
        case RayShape::Kind::Sphere:
            found = Sphere(o, d, s.radius, t, n);
            break;
        case RayShape::Kind::Capsule:
            found = Capsule(o, d, s.axis, s.halfHeight, s.radius, t, n);
            break;
        case RayShape::Kind::Box:
            found = Box(o, d, D3(s.halfExtents), t, n);
            break;
    }
    // The limit is compared with the fraction as reported, so an equal second hit never replaces the first.
    if (!found || static_cast<float>(t) >= limit) return false;
    hit.fraction = static_cast<float>(t);
    hit.normal = Vector3(glm::normalize(basis * n));
    return true;
}

// Returns false, with `s` untouched, for a shape type that has no exact test. The type code is
// what makes each static_cast below valid.
bool RayShapeOf(const btCollisionObject& object, RayShape& s) {
    const btCollisionShape* shape = object.getCollisionShape();
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            s.kind = RayShape::Kind::Sphere;
            s.radius = static_cast<const btSphereShape*>(shape)->getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            s.kind = RayShape::Kind::Capsule;
            s.radius = capsule->getRadius();
            s.halfHeight = capsule->getHalfHeight();
            s.axis = capsule->getUpAxis();
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            s.kind = RayShape::Kind::Box;
            // Bullet keeps a box's extents reduced by its collision margin; this getter adds the
            // margin back to give the full box.
            s.halfExtents = FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
            break;
        default:
            return false;
    }
    const btTransform& pose = object.getWorldTransform();
    s.position = FromBt(pose.getOrigin());
    for (int i = 0; i < 3; ++i) s.basis[i] = FromBt(pose.getBasis().getColumn(i));
    return true;
}

bool ExactShapeRay(const ColliderShape& scaled, const Vector3& position, const Quaternion& rotation,
                   const Vector3& from, const Vector3& to, RayShapeHit& hit, float limit) {
    // Declared before the object, which holds only a raw pointer to it, so the shape is destroyed
    // last.
    const std::unique_ptr<btCollisionShape> shape = MakeShape(scaled);
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    object.setWorldTransform(PoseOf(position, rotation));
    RayShape s;
    return RayShapeOf(object, s) && IntersectRay(s, from, to, limit, hit);
}

bool BulletShapeRay(const ColliderShape& scaled, const Vector3& position, const Quaternion& rotation,
                    const Vector3& from, const Vector3& to, RayShapeHit& hit) {
    const std::unique_ptr<btCollisionShape> shape = MakeShape(scaled);
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    object.setWorldTransform(PoseOf(position, rotation));
    btCollisionWorld::ClosestRayResultCallback cb(ToBt(from), ToBt(to));
    const btQuaternion identity(0, 0, 0, 1);
    btCollisionWorld::rayTestSingle(btTransform(identity, ToBt(from)), btTransform(identity, ToBt(to)),
                                    &object, shape.get(), object.getWorldTransform(), cb);
    // On a miss `hit` is left as the caller passed it.
    if (!cb.hasHit()) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    return true;
}

}  // namespace platform::detail
