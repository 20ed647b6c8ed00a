/*
 * Builds triangle meshes in memory. Add vertices first, then the triangles that index them, and
 * call ComputeBounds last, as nothing else updates the bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace platform {

// The sphere is centred on the bounding box and reaches the farthest vertex. An empty mesh keeps
// its previous bounds.
void Mesh::ComputeBounds() {
    if (vertices.empty()) return;
    Vector3 lo = vertices[0].position, hi = lo;
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    boundsCenter = (lo + hi) * 0.5f;
    boundsRadius = 0;
    for (const auto& v : vertices)
        boundsRadius = std::max(boundsRadius, glm::length(v.position - boundsCenter));
}

std::uint32_t Mesh::Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& normal) {
    const Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    // For (0,0,0), (1,0,0), (0,1,0) the cross product is +Z; with normal -Z the dot product is -1,
    // so b and c swap.
    if (glm::dot(glm::cross(pb - pa, pc - pa), normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace platform
