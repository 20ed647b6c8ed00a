/*
 * Builds the vertices and triangles of the built-in shapes and maps their names to types. Create
 * bounds the detail, picks the builder and computes the mesh's bounds last, once all vertices
 * exist. Curved builders place vertices with Around in columns about the Y axis and repeat the
 * first column at the end, so the texture can run from u = 0 to 1 without wrapping back across a
 * face. Faces go through QuadFaces or straight to Triangle with a direction they should face.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr float kTau = 6.283185307179586f;

// Segment 0 lies on +X and the count runs towards +Z: segment 4 of 16 at radius 0.5 is (0, y,
// 0.5). Passing segment equal to segments comes back to the start.
Vector3 Around(int segment, int segments, float radius, float y) {
    const float a = kTau * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// Two triangles over the quad a-b-c-d, facing `normal`.
void QuadFaces(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The sum of the corner normals tells Triangle which way the face looks, so callers need not
    // care about the winding of a-b-c-d.
    auto hint = [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        return m.vertices[i].normal + m.vertices[j].normal + m.vertices[k].normal;
    };
    const Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position;
    const Vector3 pc = m.vertices[c].position, pd = m.vertices[d].position;
    // Skip the triangle that collapses to a point (sphere poles).
    if (glm::length(glm::cross(pb - pa, pc - pa)) > 1e-6f) m.Triangle(a, b, c, hint(a, b, c));
    // The cross product's length is twice the triangle's area. At the top pole a and b coincide,
    // so only this triangle remains; at the bottom pole c and d coincide and only the first does.
    if (glm::length(glm::cross(pc - pa, pd - pa)) > 1e-6f) m.Triangle(a, c, d, hint(a, c, d));
}

// A flat disc at height y facing `normal` (caps of cylinders and cones).
void Disc(Mesh& m, int segments, float y, const Vector3& normal) {
    // The cap has its own vertices, even where they touch the side, because its normal differs;
    // sharing them would shade the edge as if it were rounded.
    const std::uint32_t centre = m.Add({0, y, 0}, normal, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const Vector3 p = Around(s, segments, 0.5f, y);
        m.Add(p, normal, {p.x + 0.5f, p.z + 0.5f});
    }
    for (int s = 0; s < segments; ++s)
        m.Triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s) + 1,
                   normal);
}

}  // namespace

Mesh PrimitiveMesh::Create(PrimitiveType type, Detail detail) {
    // Three segments are the fewest that enclose a volume.
    detail.segments = std::max(detail.segments, 3);
    // Integer division rounds odd counts down: 7 becomes 6, and 1 becomes 0 and is then raised to
    // 2.
    detail.rings = std::max(detail.rings / 2 * 2, 2);  // even, so that capsules have an equator
    Mesh m;
    switch (type) {
        case PrimitiveType::Cube:
            m = Cube();
            break;
        case PrimitiveType::Sphere:
            m = Sphere(0, detail);
            break;
        case PrimitiveType::Capsule:
            m = Sphere(1, detail);
            break;
        case PrimitiveType::Cylinder:
            m = Cylinder(detail.segments);
            break;
        case PrimitiveType::Cone:
            m = Cone(detail.segments);
            break;
        case PrimitiveType::Plane:
            m = Plane();
            break;
        case PrimitiveType::Quad:
            m = Quad();
            break;
    }
    m.ComputeBounds();
    return m;
}

// type is written only on a match; on false it keeps what the caller had in it.
bool PrimitiveMesh::Parse(std::string_view name, PrimitiveType& type) {
    static constexpr struct {
        const char* name;
        PrimitiveType type;
    } kNames[] = {{"cube", PrimitiveType::Cube},       {"sphere", PrimitiveType::Sphere},
                  {"capsule", PrimitiveType::Capsule}, {"cylinder", PrimitiveType::Cylinder},
                  {"cone", PrimitiveType::Cone},       {"plane", PrimitiveType::Plane},
                  {"quad", PrimitiveType::Quad}};
    std::string lower(name);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& entry : kNames)
        if (lower == entry.name) {
            type = entry.type;
            return true;
        }
    return false;
}

Mesh PrimitiveMesh::Cube() {
    Mesh m;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // Perpendicular to both n and u: for the +X face, u is (0, 1, 0) and v becomes (0, 0, 1).
        const Vector3 v = glm::cross(n, u);
        const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
        const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Vector2& c : corners)
            m.Add(n * 0.5f + u * (c.x * 0.5f) + v * (c.y * 0.5f), n, {(c.x + 1) * 0.5f, (c.y + 1) * 0.5f});
        QuadFaces(m, first, first + 1, first + 2, first + 3);
    }
    return m;
}

Mesh PrimitiveMesh::Sphere(float stretch, Detail d) {
    const int segments = d.segments, rings = d.rings;
    Mesh m;
    // A capsule repeats the equator row: one copy on each hemisphere, joined by the straight band.
    const int rows = stretch > 0 ? rings + 2 : rings + 1;
    for (int row = 0; row < rows; ++row) {
        // Maps the repeated row back to the same latitude. With 10 rings a capsule has 12 rows:
        // rows 5 and 6 are both ring 5, the equator, and row 11 is ring 10, the bottom pole.
        const int ring = stretch > 0 && row > rings / 2 ? row - 1 : row;
        const float lat = kTau * 0.5f * static_cast<float>(ring) / rings;  // 0 at the top pole
        const float y = std::cos(lat) * 0.5f;
        // Moves each hemisphere half a unit outwards, which puts the equator rows at 0.5 and -0.5
        // and the poles at 1 and -1. Only the sign of stretch matters, not its amount.
        const float shift = stretch > 0 ? (row <= rings / 2 ? 0.5f : -0.5f) : 0.0f;
        for (int s = 0; s <= segments; ++s) {
            // On a unit sphere the point is its own normal; half of it gives the position at
            // radius 0.5. The capsule's straight band reuses the equator normals, which are
            // already horizontal.
            const Vector3 n = Around(s, segments, std::sin(lat), std::cos(lat));
            m.Add({n.x * 0.5f, y + shift, n.z * 0.5f}, glm::normalize(n),
                  {static_cast<float>(s) / static_cast<float>(segments),
                   1.0f - static_cast<float>(row) / static_cast<float>(rows - 1)});
        }
    }
    // Vertices per row, the repeated seam column included.
    const std::uint32_t stride = static_cast<std::uint32_t>(segments) + 1;
    for (int row = 0; row + 1 < rows; ++row)
        for (int s = 0; s < segments; ++s) {
            // With 16 segments the stride is 17, so row 2, segment 3 starts at 37 and its quad is
            // 37, 38, 55, 54.
            const std::uint32_t a = static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(s);
            QuadFaces(m, a, a + 1, a + stride + 1, a + stride);
        }
    return m;
}

// Column s stores its top vertex at 2s and its bottom one at 2s + 1. The side loop relies on these
// starting at index 0, so the sides must be added before the discs.
Mesh PrimitiveMesh::Cylinder(int segments) {
    Mesh m;
    for (int s = 0; s <= segments; ++s) {
        const Vector3 n = Around(s, segments, 1, 0);
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        m.Add(Around(s, segments, 0.5f, 1), n, {u, 1});
        m.Add(Around(s, segments, 0.5f, -1), n, {u, 0});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        QuadFaces(m, 2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
    Disc(m, segments, 1, {0, 1, 0});
    Disc(m, segments, -1, {0, -1, 0});
    return m;
}

Mesh PrimitiveMesh::Cone(int segments) {
    Mesh m;
    // Side normals lean up by the slope: radius 0.5 over height 1.
    for (int s = 0; s <= segments; ++s) {
        // The side runs 0.5 outwards for 1 down, and (1, 0.5) is at right angles to that: 0.5 -
        // 0.5 = 0.
        const Vector3 n = glm::normalize(Around(s, segments, 1, 0.5f));
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        // The tip is repeated in each column because every column needs its own normal there.
        m.Add({0, 0.5f, 0}, n, {u, 1});
        m.Add(Around(s, segments, 0.5f, -0.5f), n, {u, 0});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // Uses the two base corners' normals; their sum points out through the middle of this
        // segment.
        const Vector3 hint = m.vertices[2 * s + 1].normal + m.vertices[2 * s + 3].normal;
        m.Triangle(2 * s, 2 * s + 1, 2 * s + 3, hint);
    }
    Disc(m, segments, -0.5f, {0, -1, 0});
    return m;
}

Mesh PrimitiveMesh::Plane() {
    Mesh m;
    // Ten cells of one unit per side, giving 11 x 11 vertices; x = 3 gives u = 0.3 and lands at
    // -2.
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            const float u = static_cast<float>(x) / kCells, v = static_cast<float>(z) / kCells;
            m.Add({u * 10 - 5, 0, v * 10 - 5}, {0, 1, 0}, {u, v});
        }
    constexpr std::uint32_t stride = kCells + 1;
    for (std::uint32_t z = 0; z < kCells; ++z)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            const std::uint32_t a = z * stride + x;
            QuadFaces(m, a, a + 1, a + stride + 1, a + stride);
        }
    return m;
}

// Corners run around the edge, so QuadFaces splits the square along the diagonal from 0 to 2. u
// grows with +X and v with +Y.
Mesh PrimitiveMesh::Quad() {
    Mesh m;
    const Vector3 n{0, 0, -1};
    m.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    m.Add({0.5f, -0.5f, 0}, n, {1, 0});
    m.Add({0.5f, 0.5f, 0}, n, {1, 1});
    m.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    QuadFaces(m, 0, 1, 2, 3);
    return m;
}

}  // namespace platform
