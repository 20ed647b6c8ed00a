#pragma once
#include <string_view>

#include "platform/render/Mesh.h"

namespace platform {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

// The built-in shapes, centred on the origin: cube of side 1, sphere of diameter 1, capsule and
// cylinder of height 2 and radius 0.5 along Y, cone of height 1 and base radius 0.5 (tip up),
// plane of 10 x 10 in XZ facing +Y, quad of 1 x 1 in XY facing -Z (billboards).
class PrimitiveMesh {
public:
    static Mesh Create(PrimitiveType type);
    // "cube", "Sphere", ... (any letter case); false for other names.
    static bool Parse(std::string_view name, PrimitiveType& type);

    static constexpr int kSegments = 24;  // around the Y axis
    static constexpr int kRings = 16;     // pole to pole on spheres and capsules

private:
    static Mesh Cube();
    static Mesh Sphere(float stretch);  // stretch > 0 splits the poles apart (capsule)
    static Mesh Cylinder();
    static Mesh Cone();
    static Mesh Plane();
    static Mesh Quad();
};

}  // namespace platform
