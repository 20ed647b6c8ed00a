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
};

const ShapeCase kShapes[] = {
    {"Cube", PrimitiveType::Cube, 24, 36, false, {}},
    {"Sphere", PrimitiveType::Sphere, 17 * 25, 2160, false, {}},
    {"Capsule", PrimitiveType::Capsule, 18 * 25, 2304, false, {}},
    {"Cylinder", PrimitiveType::Cylinder, 102, 288, false, {}},
    {"Cone", PrimitiveType::Cone, 76, 144, false, {}},
    {"Plane", PrimitiveType::Plane, 121, 600, true, {0, 1, 0}},
    {"Quad", PrimitiveType::Quad, 4, 6, true, {0, 0, -1}},
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, CountsMatchTheTessellation) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type);
    EXPECT_EQ(m.vertices.size(), GetParam().vertices);
    EXPECT_EQ(m.indices.size(), GetParam().indices);
    for (auto i : m.indices) ASSERT_LT(i, m.vertices.size());
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitAndPointOutwards) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type);
    for (const MeshVertex& v : m.vertices) {
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        if (GetParam().flat) {
            EXPECT_LT(glm::length(v.normal - GetParam().flatNormal), 1e-5f);
        } else {
            // Every built-in solid is convex around the origin.
            EXPECT_GT(glm::dot(v.normal, v.position), 0.0f) << v.position.x << "," << v.position.y << "," << v.position.z;
        }
    }
}

TEST_P(PrimitiveMeshTest, TrianglesWindTowardsTheirNormals) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
    }
}

TEST_P(PrimitiveMeshTest, BoundsHoldEveryVertex) {
    const Mesh m = PrimitiveMesh::Create(GetParam().type);
    for (const MeshVertex& v : m.vertices) EXPECT_LE(glm::length(v.position - m.boundsCenter), m.boundsRadius + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(PrimitiveMeshNames, ParseAnyCaseAndRejectOthers) {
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
    const Extent kExtents[] = {{PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                               {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},  {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}},
                               {PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Plane, {5, 0, 5}}};
    for (const Extent& e : kExtents) {
        const Mesh m = PrimitiveMesh::Create(e.type);
        Vector3 hi(0);
        for (const MeshVertex& v : m.vertices) hi = glm::max(hi, glm::abs(v.position));
        EXPECT_LT(glm::length(hi - e.half), 1e-4f) << static_cast<int>(e.type);
    }
}

}  // namespace
