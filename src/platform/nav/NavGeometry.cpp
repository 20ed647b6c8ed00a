/*
 * Turns boxes and upright cylinders into one shared list of vertices and triangles, with one part
 * per source. Each shape notes where its vertices and triangles begin, appends them, and ends with
 * ClosePart, which measures what was added since; so parts are built one after another and must
 * not interleave. The overall bounds are merged from the parts at the end. TrianglesIn later uses
 * the part bounds to pick the triangles for one tile.
 */
#include "platform/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kCylinderSides = 16;

Vector3 VertexAt(const std::vector<float>& verts, int i) {
    return {verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]};
}
}  // namespace

NavGeometry NavGeometry::FromSources(const NavSourceList& sources) {
    NavGeometry g;
    for (const NavSource& s : sources) {
        if (s.shape == NavSource::Shape::Box)
            g.AddBox(s);
        else
            g.AddCylinder(s);
    }
    // The bounds start from the first part, because starting from the default zero would stretch
    // them to the world origin. With no sources they stay zero.
    if (!g.parts.empty()) {
        g.min = g.parts[0].min;
        g.max = g.parts[0].max;
        for (const Part& p : g.parts) {
            g.min = glm::min(g.min, p.min);
            g.max = glm::max(g.max, p.max);
        }
    }
    return g;
}

void NavGeometry::TrianglesIn(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const {
    out.clear();
    for (const Part& p : parts) {
        // Height is ignored, and a part that just touches the rectangle is kept. The test is per
        // part, so some of the triangles copied may lie outside the rectangle.
        if (p.max.x < minX || p.min.x > maxX || p.max.z < minZ || p.min.z > maxZ) continue;
        // Three indices per triangle: firstTri 12 with triCount 12 copies entries 36 to 71.
        out.insert(out.end(), tris.begin() + p.firstTri * 3, tris.begin() + (p.firstTri + p.triCount) * 3);
    }
}

int NavGeometry::AddVertex(const Vector3& p) {
    verts.insert(verts.end(), {p.x, p.y, p.z});
    return static_cast<int>(verts.size() / 3) - 1;
}

// Recast reads a triangle's facing from its winding; convex solids make "away from a point
// inside" the outward side.
void NavGeometry::AddTriangle(int a, int b, int c, const Vector3& inside) {
    const Vector3 pa = VertexAt(verts, a), pb = VertexAt(verts, b), pc = VertexAt(verts, c);
    const Vector3 normal = glm::cross(pb - pa, pc - pa);
    // A negative dot product means the normal points toward the inside point; swapping two corners
    // reverses it.
    if (glm::dot(normal, (pa + pb + pc) / 3.0f - inside) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
}

void NavGeometry::ClosePart(int firstTri, int firstVert) {
    Part part;
    part.firstTri = firstTri;
    part.triCount = static_cast<int>(tris.size() / 3) - firstTri;
    part.min = part.max = VertexAt(verts, firstVert);
    // Runs to the end of verts, so the part must be closed before the next one adds vertices.
    for (int i = firstVert; i < static_cast<int>(verts.size() / 3); ++i) {
        part.min = glm::min(part.min, VertexAt(verts, i));
        part.max = glm::max(part.max, VertexAt(verts, i));
    }
    parts.push_back(part);
}

void NavGeometry::AddBox(const NavSource& s) {
    const int firstTri = static_cast<int>(tris.size() / 3);
    const int v0 = static_cast<int>(verts.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 5 is (1, -1, 1).
        const Vector3 corner((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        AddVertex(Vector3(s.world * Vector4(corner * s.halfExtents, 1)));
    }
    const Vector3 inside(s.world * Vector4(0, 0, 0, 1));
    // Faces as corner bit patterns: -x, +x, -y, +y, -z, +z.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // The four corners go round the face, so its two triangles share the diagonal from f[0] to
    // f[2]. Facing is settled on the transformed corners, so a mirroring matrix still gives
    // outward faces.
    for (const auto& f : kFaces) {
        AddTriangle(v0 + f[0], v0 + f[1], v0 + f[2], inside);
        AddTriangle(v0 + f[0], v0 + f[2], v0 + f[3], inside);
    }
    ClosePart(firstTri, v0);
}

void NavGeometry::AddCylinder(const NavSource& s) {
    const int firstTri = static_cast<int>(tris.size() / 3);
    const int v0 = static_cast<int>(verts.size() / 3);
    const float half = s.height * 0.5f;
    const int bottom = AddVertex(s.center - Vector3(0, half, 0));
    const int top = AddVertex(s.center + Vector3(0, half, 0));
    // Rim vertices follow the two centres in pairs, lower then upper: side 3 has v0 + 8 and v0 +
    // 9.
    for (int i = 0; i < kCylinderSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCylinderSides;
        const Vector3 rim = s.center + Vector3(std::cos(a) * s.radius, 0, std::sin(a) * s.radius);
        AddVertex(rim - Vector3(0, half, 0));
        AddVertex(rim + Vector3(0, half, 0));
    }
    for (int i = 0; i < kCylinderSides; ++i) {
        // The modulo closes the ring by joining side 15 to side 0.
        const int j = (i + 1) % kCylinderSides;
        const int b0 = v0 + 2 + i * 2, t0 = b0 + 1, b1 = v0 + 2 + j * 2, t1 = b1 + 1;
        AddTriangle(b0, b1, t1, s.center);
        AddTriangle(b0, t1, t0, s.center);
        AddTriangle(top, t0, t1, s.center);
        AddTriangle(bottom, b1, b0, s.center);
    }
    ClosePart(firstTri, v0);
}

}  // namespace platform
