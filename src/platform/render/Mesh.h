#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Triangles on the CPU. Each triangle (a, b, c) satisfies cross(b - a, c - a) along the outward
// normal: clockwise seen from outside with +X right, +Y up and the viewer looking along +Z.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vector3 boundsCenter{0, 0, 0};
    float boundsRadius = 0;

    void ComputeBounds();
    // Appends a vertex; returns its index.
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv);
    // Appends the triangle, flipping its order when it would face against `normal`.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& normal);
};

}  // namespace platform
