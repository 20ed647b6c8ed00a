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
    // How finely round shapes are cut: segments around the Y axis, rings pole to pole.
    struct Detail {
        int segments;
        int rings;
    };
    // Props are small on screen: 16 x 10 keeps their outline round with 40% of the triangles
    // of 24 x 16. The coarse cut stands in where nobody sees the outline: shadow casters and
    // far-away props.
    static constexpr Detail kFine{16, 10};
    static constexpr Detail kCoarse{10, 6};

    static Mesh Create(PrimitiveType type, Detail detail = kFine);
    // "cube", "Sphere", ... (any letter case); false for other names.
    static bool Parse(std::string_view name, PrimitiveType& type);

private:
    static Mesh Cube();
    static Mesh Sphere(float stretch, Detail d);  // stretch > 0 splits the poles apart (capsule)
    static Mesh Cylinder(int segments);
    static Mesh Cone(int segments);
    static Mesh Plane();
    static Mesh Quad();
};

}  // namespace platform
