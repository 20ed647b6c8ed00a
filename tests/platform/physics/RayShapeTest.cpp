// The exact ray tests over random rays and shapes: against the shapes' distance fields, and
// against Bullet's own ray cast on the same collision shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/RayShapeTests.h"

namespace {

using namespace platform;
using platform::detail::RayShapeHit;

struct ShapeCase {
    const char* name;
    ColliderShape::Kind kind;
    int axis;
    bool upright;      // no rotation, as the character's capsule
    bool slab;         // wide and thin, as the ground
    bool startInside;  // rays start inside the shape
};

class RayShapeTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    Vector3 InBox(float h) { return {Uniform(-h, h), Uniform(-h, h), Uniform(-h, h)}; }

    ColliderShape RandomShape(const ShapeCase& c) {
        ColliderShape s;
        s.kind = c.kind;
        s.axis = c.axis;
        s.radius = Uniform(0.1f, 2);
        s.height = 2 * s.radius + Uniform(0, 4);
        s.halfExtents = c.slab ? Vector3(Uniform(20, 100), Uniform(0.05f, 0.5f), Uniform(20, 100))
                               : Vector3(Uniform(0.1f, 2), Uniform(0.1f, 2), Uniform(0.1f, 2));
        // Some below the collision world's minimum size.
        if (!c.startInside && Uniform(0, 1) < 0.2f) s.radius = s.halfExtents.x = 1e-4f;
        return s;
    }
    Quaternion RandomRotation(const ShapeCase& c) {
        if (c.upright) return Quaternion(1, 0, 0, 0);
        return glm::normalize(Quaternion(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
    }
    // Whether nudging either end of the ray by a hair changes hit or miss, or the normal of a hit:
    // grazing rays, rays starting on the surface and box edges, where either answer is right.
    static bool Ambiguous(const ColliderShape& s, const Vector3& p, const Quaternion& q, const Vector3& from,
                          const Vector3& to, bool found, const RayShapeHit& hit) {
        constexpr float kNudge = 2e-3f;
        for (int i = 0; i < 12; ++i) {
            Vector3 d(0);
            d[i % 3] = (i / 3) % 2 ? kNudge : -kNudge;
            RayShapeHit h;
            const bool f = i < 6 ? detail::ExactShapeRay(s, p, q, from + d, to, h)
                                 : detail::ExactShapeRay(s, p, q, from, to + d, h);
            if (f != found || (f && glm::dot(h.normal, hit.normal) < 0.999f)) return true;
        }
        return false;
    }

    // Independent of both ray tests: the shape's distance field in double precision, with the
    // collision world's 1 mm floor on sizes, and the first entry found by marching along it.
    static double Distance(const ColliderShape& s, const glm::dvec3& p) {
        constexpr double kMin = 1e-3;
        if (s.kind == ColliderShape::Kind::Sphere) return glm::length(p) - std::max<double>(s.radius, kMin);
        if (s.kind == ColliderShape::Kind::Capsule) {
            const double r = std::max<double>(s.radius, kMin);
            const double half = std::max(s.height - 2 * r, 0.0) / 2;
            glm::dvec3 axis(0);
            axis[s.axis] = std::clamp(p[s.axis], -half, half);
            return glm::length(p - axis) - r;
        }
        const glm::dvec3 q = glm::abs(p) - glm::max(glm::dvec3(s.halfExtents), glm::dvec3(kMin));
        return glm::length(glm::max(q, 0.0)) + std::min(std::max({q.x, q.y, q.z}), 0.0);
    }
    // The fraction where the march first touches the surface, or -1 (misses, or starts inside).
    static double March(const ColliderShape& s, const glm::dvec3& o, const glm::dvec3& d) {
        const double length = glm::length(d);
        double t = 0;
        if (Distance(s, o) <= 0) return -1;
        for (int i = 0; i < 20000 && t < length; ++i) {
            const double step = Distance(s, o + d * (t / length));
            if (step < 1e-7) return t / length;
            t += step;
        }
        return -1;
    }
    static glm::dvec3 Gradient(const ColliderShape& s, const glm::dvec3& p) {
        glm::dvec3 g;
        for (int i = 0; i < 3; ++i) {
            glm::dvec3 e(0);
            e[i] = 1e-6;
            g[i] = Distance(s, p + e) - Distance(s, p - e);
        }
        return glm::normalize(g);
    }

    std::mt19937 rng{7};
};

TEST_P(RayShapeTest, AgreesWithBulletAndTheDistanceField) {
    const ShapeCase& c = GetParam();
    int compared = 0, hits = 0, disputed = 0;
    std::vector<float> gaps;  // distance between the exact and Bullet's hit, where both hit
    for (int i = 0; i < 3000; ++i) {
        const ColliderShape shape = RandomShape(c);
        const Vector3 position = InBox(30);
        const Quaternion rotation = RandomRotation(c);
        const Vector3 from =
            position + (c.startInside ? InBox(0.05f) : glm::normalize(InBox(1)) * Uniform(3, 60));
        // Aim near the shape so about half the rays hit; some stop short of it.
        const Vector3 aim = position + InBox(c.slab ? 60.0f : 1.5f);
        const Vector3 to = from + (aim - from) * Uniform(0.3f, 2.5f);
        RayShapeHit exact, bullet;
        const bool foundExact = detail::ExactShapeRay(shape, position, rotation, from, to, exact);
        if (Ambiguous(shape, position, rotation, from, to, foundExact, exact)) continue;
        ++compared;
        SCOPED_TRACE("ray " + std::to_string(i));
        const float length = glm::length(to - from);
        // The exact test against the distance field, in the shape's frame.
        const glm::dmat3 toLocal = glm::transpose(glm::mat3_cast(glm::dquat(rotation)));
        const glm::dvec3 o = toLocal * (glm::dvec3(from) - glm::dvec3(position));
        const glm::dvec3 d = toLocal * (glm::dvec3(to) - glm::dvec3(from));
        const double marched = March(shape, o, d);
        ASSERT_EQ(foundExact, marched >= 0);
        if (foundExact) {
            ++hits;
            EXPECT_NEAR(exact.fraction * length, marched * length, 1e-3);
            EXPECT_GT(glm::dot(glm::dvec3(exact.normal),
                               glm::dvec3(rotation * Vector3(Gradient(shape, o + d * marched)))),
                      0.9999);
            EXPECT_LT(glm::dot(exact.normal, to - from), 0.0f);
            // A nearer hit already known (the limit) hides this one; a farther one does not.
            RayShapeHit again;
            EXPECT_FALSE(detail::ExactShapeRay(shape, position, rotation, from, to, again, exact.fraction));
            EXPECT_TRUE(
                detail::ExactShapeRay(shape, position, rotation, from, to, again, exact.fraction + 1e-4f));
        }
        // Bullet's iterative cast stops within about a centimetre and now and then reports a hit
        // beside a shape, misses a thin one or tilts a normal at a box edge: such rays must be rare.
        const bool foundBullet = detail::BulletShapeRay(shape, position, rotation, from, to, bullet);
        if (foundExact && foundBullet) {
            gaps.push_back(std::abs(exact.fraction - bullet.fraction) * length);
            if (glm::dot(exact.normal, bullet.normal) < 0.9f) ++disputed;
        } else if (foundExact != foundBullet) {
            ++disputed;
        }
    }
    EXPECT_GT(compared, 2700);
    EXPECT_LT(disputed, compared / 100);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty()) {
        EXPECT_LT(gaps[gaps.size() / 2], 5e-3f);
        EXPECT_LT(gaps[gaps.size() * 95 / 100], 2e-2f);
    }
    if (c.startInside) {
        EXPECT_EQ(hits, 0);
    } else {
        EXPECT_GT(hits, compared / 4);
        EXPECT_LT(hits, compared * 4 / 5);
    }
}

using Kind = ColliderShape::Kind;
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(ShapeCase{"Sphere", Kind::Sphere, 1, false, false, false},
                      ShapeCase{"CapsuleX", Kind::Capsule, 0, false, false, false},
                      ShapeCase{"CapsuleY", Kind::Capsule, 1, false, false, false},
                      ShapeCase{"CapsuleZ", Kind::Capsule, 2, false, false, false},
                      ShapeCase{"UprightCapsule", Kind::Capsule, 1, true, false, false},
                      ShapeCase{"Box", Kind::Box, 1, false, false, false},
                      ShapeCase{"GroundSlab", Kind::Box, 1, true, true, false},
                      ShapeCase{"StartInsideSphere", Kind::Sphere, 1, false, false, true},
                      ShapeCase{"StartInsideCapsule", Kind::Capsule, 2, false, false, true},
                      ShapeCase{"StartInsideBox", Kind::Box, 1, false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
