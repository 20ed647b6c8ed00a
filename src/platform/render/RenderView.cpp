/*
 * Builds a view's matrices and frustum planes and answers culling and size questions from them.
 * Perspective and Orthographic set the view and projection first, then call Finish, which derives
 * the combined matrix and the planes that Sees and SeesSwept test.
 */
#include "platform/render/RenderView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {
Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
    // The inverse takes world space to camera space, then the scale flips Z. For an unrotated
    // camera at the origin, (0, 0, 5) becomes (0, 0, -5), which is in front in OpenGL.
    return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}
}  // namespace

RenderView RenderView::Perspective(const Vector3& position, const Quaternion& rotation, float fovDegrees,
                                   float aspect, float nearPlane, float farPlane) {
    RenderView v;
    v.position = position;
    // Depth and forward() give true distances only with a unit rotation.
    v.rotation = glm::normalize(rotation);
    v.view = ViewMatrix(position, v.rotation);
    v.projection = glm::perspective(fovDegrees * math::kDeg2Rad, aspect, nearPlane, farPlane);
    v.Finish();
    return v;
}

RenderView RenderView::Orthographic(const Vector3& position, const Quaternion& rotation, float halfHeight,
                                    float aspect, float nearPlane, float farPlane) {
    RenderView v;
    v.position = position;
    v.rotation = glm::normalize(rotation);
    v.orthographic = true;
    v.view = ViewMatrix(position, v.rotation);
    const float halfWidth = halfHeight * aspect;
    v.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    v.Finish();
    return v;
}

void RenderView::Finish() {
    viewProjection = projection * view;
    // Rows of the combined matrix give the clip planes (left, right, bottom, top, near, far).
    const Matrix4 m = glm::transpose(viewProjection);
    // A point is inside when -w <= x, y, z <= w in clip space, so each sum or difference of rows
    // is zero or more there.
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length turns plane values into world distances, which can be
    // compared with a radius.
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
}

float RenderView::ScreenFraction(const Vector3& centre, float radius) const {
    // projection[1][1] is 1 / tan(half the field of view), or 1 / half-height when orthographic.
    const float scale = radius * projection[1][1];
    if (orthographic) return scale;
    const float depth = Depth(centre);
    // With a 90 degree field of view the factor is 1, so radius 1 at depth 4 gives 0.25.
    return depth > radius ? scale / depth : 1.0f;  // around or behind the eye: as large as it gets
}

bool RenderView::Sees(const Vector3& centre, float radius) const {
    // One plane with the whole sphere behind it is enough to reject.
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
    return true;
}

bool RenderView::SeesSwept(const Vector3& centre, float radius, const Vector3& sweep) const {
    for (const Vector4& p : planes) {
        const float start = glm::dot(Vector3(p), centre) + p.w;
        // Distance changes linearly along the sweep, so its largest value is at one end. Start -5
        // with a sweep adding 4 ends at -1, which a radius of 1 still reaches.
        if (std::max(start, start + glm::dot(Vector3(p), sweep)) < -radius) return false;
    }
    return true;
}

}  // namespace platform
