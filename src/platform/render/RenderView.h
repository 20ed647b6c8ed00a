#pragma once
#include <array>

#include "platform/core/Math.h"

namespace platform {

class Transform;

// One picture to draw: where from, how it projects, which layers, and into which pixels.
// View space follows OpenGL (looking down -Z); world space is +Z forward, so the view matrix
// flips Z once, which keeps +X on the right of the picture.
struct RenderView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    bool orthographic = false;
    int cullingMask = -1;
    // Distance fog hazes what a viewer sees across the ground; a map taken from far above would
    // drown in it (fog colour everywhere), so captures turn it off.
    bool fog = true;
    // When set, only what lies under this object is drawn (a map of the scenery without the
    // actors standing on it).
    const Transform* onlyUnder = nullptr;
    std::array<Vector4, 6> planes{};  // frustum planes (xyz inward normal, w offset)

    static RenderView Perspective(const Vector3& position, const Quaternion& rotation, float fovDegrees,
                                  float aspect, float nearPlane, float farPlane);
    static RenderView Orthographic(const Vector3& position, const Quaternion& rotation, float halfHeight,
                                   float aspect, float nearPlane, float farPlane);

    Vector3 forward() const { return rotation * math::Forward(); }
    // True when a sphere touches the view volume.
    bool Sees(const Vector3& centre, float radius) const;
    // True when a sphere moved along `sweep` touches the view volume at some point on the way
    // (conservative: may say yes near the volume's corners). Tells whether a shadow can land in view.
    bool SeesSwept(const Vector3& centre, float radius, const Vector3& sweep) const;
    // Distance in front of the viewer, along its forward axis.
    float Depth(const Vector3& p) const { return glm::dot(p - position, forward()); }
    // How much of half the picture's height a sphere's radius spans (1: the whole half).
    float ScreenFraction(const Vector3& centre, float radius) const;

private:
    void Finish();
};

}  // namespace platform
