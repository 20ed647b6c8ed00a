/*
 * Builds a camera's RenderView from its fields and transform, and converts points between world,
 * viewport and screen space. The target size scales rect into pixels, those give the aspect, and
 * View uses the aspect for its projection. World conversions go through View, while the screen
 * versions only remap through pixelRect around the viewport ones. The results are worked out anew
 * on each call, so changed fields take effect at once.
 */
#include "platform/render/Camera.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void Camera::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("clearFlags", clearFlags);
    v("backgroundColor", backgroundColor);
    v("depth", depth);
    v("rect", rect);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("cullingMask", cullingMask);
}

void Camera::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void Camera::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

Camera* Camera::main() {
    World* world = World::Current();
    auto* rs = world ? world->GetSystem<RenderSystem>() : nullptr;
    return rs ? rs->mainCamera() : nullptr;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    auto* rs = RenderSystem::Of(*this);
    // The default size lets the aspect and the conversions work in a world that has no
    // RenderSystem.
    return rs ? rs->drawableSize() : RenderSystem::kDefaultSize;
}

Vector4 Camera::pixelRect() const {
    const Vector2 size = TargetSize();
    // On a 1920x1080 target a rect of (0.5, 0, 0.5, 1) becomes (960, 0, 960, 1080).
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::aspect() const {
    const Vector4 r = pixelRect();
    // A rect of no height yields 1 instead of a division by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

RenderView Camera::View() const {
    const Transform* t = transform();
    RenderView v = orthographic ? RenderView::Orthographic(t->position(), t->rotation(), orthographicSize,
                                                           aspect(), nearClipPlane, farClipPlane)
                                : RenderView::Perspective(t->position(), t->rotation(), fieldOfView, aspect(),
                                                          nearClipPlane, farClipPlane);
    v.cullingMask = cullingMask;
    return v;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const RenderView v = View();
    const Vector4 clip = v.viewProjection * Vector4(world, 1);
    // A point in the plane of a perspective camera has w near 0, and the floor keeps the division
    // finite.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. z is the view depth, not the clip depth.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, v.Depth(world)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 p = WorldToViewportPoint(world);
    const Vector4 r = pixelRect();
    return {r.x + p.x * r.z, r.y + p.y * r.w, p.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const RenderView v = View();
    const Matrix4 inverse = glm::inverse(v.viewProjection);
    const float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    // Clip z of -1 and 1 are the near and far planes. Dividing by w below turns both back into
    // world points, and the ray runs from one towards the other.
    const Vector4 nearPoint = inverse * Vector4(x, y, -1, 1);
    const Vector4 farPoint = inverse * Vector4(x, y, 1, 1);
    const Vector3 a = Vector3(nearPoint) / nearPoint.w, b = Vector3(farPoint) / farPoint.w;
    // Perspective rays start at the camera; orthographic ones on the camera plane, so that
    // ViewportToWorldPoint measures z from the camera in both cases.
    const Vector3 origin = orthographic ? a - v.forward() * nearClipPlane : v.position;
    return {origin, glm::normalize(b - a)};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Ray ray = ViewportPointToRay(viewport);
    // viewport.z is measured along the camera's forward axis, not along the ray. A ray 60 degrees
    // off forward has along = 0.5, so a depth of 5 needs 10 units of travel.
    const float along = glm::dot(ray.direction, View().forward());
    return ray.GetPoint(along > 1e-6f ? viewport.z / along : viewport.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Undoes pixelRect: with a rect of (960, 0, 960, 1080), screen x = 1440 gives viewport x =
    // 0.5.
    const Vector4 r = pixelRect();
    return ViewportPointToRay({(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z});
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector4 r = pixelRect();
    return ViewportToWorldPoint({(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z});
}

}  // namespace platform
