/*
 * Checks the geometry of the built-in shapes. Each table row is built anew by four tests, which
 * look at vertex and index counts, normals, triangle winding and bounds, with the round shapes
 * appearing in a fine and a coarse cut. Separate tests cover looking up shapes by name and their
 * size in world units.
 */
#include <gtest/gtest.h>

#include "platform/render/PrimitiveMesh.h"

using namespace platform;

namespace {

struct ShapeCase {
    const char* name;
    PrimitiveType type;
    std::size_t vertices;
    std::size_t indices;
    bool flat;  // all normals equal to `flatNormal`
    Vector3 flatNormal;
    // Last and with a default, so that only rows for the coarse cut need to name it.
    PrimitiveMesh::Detail detail = PrimitiveMesh::kFine;
};

constexpr PrimitiveMesh::Detail kCoarse = PrimitiveMesh::kCoarse;

// A ring of 16 segments has 17 vertices, because the seam is stored twice. The fine sphere has 11
// rows of 17, and 10 * 16 * 2 triangles less 16 at each pole: 288 triangles, 864 indices. A cap
// adds a centre to its rim, 18 in all. The capsule has one row more than the sphere. The plane is
// a 10 by 10 grid: 11 * 11 = 121 vertices and 100 * 6 = 600 indices.
const ShapeCase kShapes[] = {
    // Round shapes at 16 segments and 10 rings; a sphere's pole rows lose their collapsed triangles.
    {"Cube", PrimitiveType::Cube, 24, 36, false, {}},
    {"Sphere", PrimitiveType::Sphere, 11 * 17, (10 * 16 * 2 - 2 * 16) * 3, false, {}},
    {"Capsule", PrimitiveType::Capsule, 12 * 17, (11 * 16 * 2 - 2 * 16) * 3, false, {}},
    {"Cylinder", PrimitiveType::Cylinder, 2 * 17 + 2 * 18, (16 * 2 + 2 * 16) * 3, false, {}},
    {"Cone", PrimitiveType::Cone, 2 * 17 + 18, (16 + 16) * 3, false, {}},
    {"Plane", PrimitiveType::Plane, 121, 600, true, {0, 1, 0}},
    {"Quad", PrimitiveType::Quad, 4, 6, true, {0, 0, -1}},
    // The coarse cut: 10 segments, 6 rings.
    {"CoarseSphere", PrimitiveType::Sphere, 7 * 11, (6 * 10 * 2 - 2 * 10) * 3, false, {}, kCoarse},
    {"CoarseCapsule", PrimitiveType::Capsule, 8 * 11, (7 * 10 * 2 - 2 * 10) * 3, false, {}, kCoarse},
    {"CoarseCylinder", PrimitiveType::Cylinder, 2 * 11 + 2 * 12, (10 * 2 + 2 * 10) * 3, false, {}, kCoarse},
    {"CoarseCone", PrimitiveType::Cone, 2 * 11 + 12, (10 + 10) * 3, false, {}, kCoarse},
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, CountsMatchTheTessellation) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type, GetParam().detail);
    EXPECT_EQ(m.vertices.size(), GetParam().vertices);
    EXPECT_EQ(m.indices.size(), GetParam().indices);
    // Stops at the first bad index, since the other tests use indices to look up vertices
    // directly.
    for (auto i : m.indices) ASSERT_LT(i, m.vertices.size());
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitAndPointOutwards) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type, GetParam().detail);
    for (const MeshVertex& v : m.vertices) {
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // Flat shapes pass through the origin, where the dot product of normal and position is 0.
        // The outward test below cannot judge them, so they are compared with a fixed normal.
        if (GetParam().flat) {
            EXPECT_LT(glm::length(v.normal - GetParam().flatNormal), 1e-5f);
        } else {
            // Every built-in solid is convex around the origin.
            EXPECT_GT(glm::dot(v.normal, v.position), 0.0f)
                << v.position.x << "," << v.position.y << "," << v.position.z;
        }
    }
}

TEST_P(PrimitiveMeshTest, TrianglesWindTowardsTheirNormals) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type, GetParam().detail);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                         &c = m.vertices[m.indices[t + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Comes before the direction check: a triangle without area has no facing, and the dot
        // product would fail without saying why.
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        // On round shapes the corner normals differ from the face, so their sum serves as the
        // average direction.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
    }
}

TEST_P(PrimitiveMeshTest, BoundsHoldEveryVertex) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type, GetParam().detail);
    for (const MeshVertex& v : m.vertices)
        EXPECT_LE(glm::length(v.position - m.boundsCenter), m.boundsRadius + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(PrimitiveMeshNames, ParseAnyCaseAndRejectOthers) {
    // Left unset on purpose, and read only after Parse has returned true.
    PrimitiveType t;
    EXPECT_TRUE(PrimitiveMesh::Parse("Capsule", t));
    EXPECT_EQ(t, PrimitiveType::Capsule);
    EXPECT_TRUE(PrimitiveMesh::Parse("cube", t));
    EXPECT_EQ(t, PrimitiveType::Cube);
    EXPECT_FALSE(PrimitiveMesh::Parse("torus", t));
}

TEST(PrimitiveMeshSizes, ExtentsFollowTheEngineUnits) {
    struct Extent {
        PrimitiveType type;
        Vector3 half;
    };
    const Extent kExtents[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},    {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}},    {PrimitiveType::Plane, {5, 0, 5}}};
    for (const Extent& e : kExtents) {
        const Mesh m = PrimitiveMesh::Create(e.type);
        Vector3 hi(0);
        // Keeps the largest distance from the origin on each axis, which is half the full size for
        // these centred shapes. A round rim must have vertices on both X and Z to reach 0.5: 16
        // even segments step by 22.5 degrees and do, while 10 step by 36 and cannot reach both.
        for (const MeshVertex& v : m.vertices) hi = glm::max(hi, glm::abs(v.position));
        EXPECT_LT(glm::length(hi - e.half), 1e-4f) << static_cast<int>(e.type);
    }
}

}  // namespace
