#pragma once
// Internal to the baker: the sources as one triangle soup, grouped per source so a tile
// rasterises only the sources that reach it.
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavSource.h"

namespace platform {

struct NavGeometry {
    struct Part {
        int firstTri = 0;
        int triCount = 0;
        Vector3 min{0}, max{0};
    };
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<int> tris;     // three vertex indices per triangle, facing out of their solid
    std::vector<Part> parts;
    Vector3 min{0}, max{0};

    static NavGeometry FromSources(const NavSourceList& sources);
    bool empty() const { return tris.empty(); }
    // Triangles of every part whose footprint overlaps the XZ rectangle.
    void TrianglesIn(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const;

private:
    void AddBox(const NavSource& s);
    void AddCylinder(const NavSource& s);
    int AddVertex(const Vector3& p);
    void AddTriangle(int a, int b, int c, const Vector3& inside);
    void ClosePart(int firstTri, int firstVert);
};

}  // namespace platform
