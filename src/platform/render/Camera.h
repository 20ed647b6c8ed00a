#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderView.h"

namespace platform {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the world drawn each frame, in `depth` order (lower first). Screen points are in
// drawable pixels from the bottom-left corner, z being the distance in front of the camera;
// viewport points are 0..1 over the camera's rect.
class Camera : public Component {
    ZINTRA_COMPONENT(Camera)
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;
    Vector4 rect{0, 0, 1, 1};  // x, y, width, height as fractions of the target
    bool orthographic = false;
    float orthographicSize = 5;              // half the view height in world units
    int cullingMask = -1;                    // layers drawn
    RenderTexture* targetTexture = nullptr;  // null: the window

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera" of the current world (the first one), or null.
    static Camera* main();

    // Pixel rectangle on the target: x, y from the bottom-left, width, height.
    Vector4 pixelRect() const;
    float aspect() const;
    RenderView View() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    Vector2 TargetSize() const;
};

}  // namespace platform

ZINTRA_ENUM(platform::CameraClearFlags, {"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2});
