#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/MinimapWindow.h"

namespace platform {

class Minimap;
class RawImage;
class RectTransform;

// Shows a minimap's picture in the RawImage beside it: asks the minimap to capture its world
// rectangle when it starts, then each frame shows the window of the picture around the minimap's
// target and puts the player's dot on the target.
class MinimapImage final : public Component {
    ZINTRA_COMPONENT(MinimapImage)
public:
    Ref<Minimap> minimap;
    Vector3 center{0, 0, 0};
    Vector2 size{60, 60};
    bool captureOnStart = true;
    float viewSize = 0;            // world units across the image around the target; 0: the whole map
    Ref<RectTransform> playerDot;  // a child of this image, kept on the target

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    // The part of the map shown since the last frame.
    const MinimapWindow& window() const { return window_; }
    // Where a world point is drawn, in this image's local units, kept `margin` units inside the
    // rectangle (a point beyond the window sits on its edge); `inside`: whether it is in the window.
    Vector2 ImagePoint(const Vector3& world, float margin, bool* inside = nullptr) const;

private:
    MinimapWindow Follow() const;

    MinimapWindow window_;
};

}  // namespace platform
