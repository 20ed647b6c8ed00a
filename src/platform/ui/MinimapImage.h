#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Minimap;
class RawImage;

// Shows a minimap's picture in the RawImage beside it: asks the minimap to capture its world
// rectangle when it starts, then keeps the image pointed at the picture.
class MinimapImage final : public Component {
    ZINTRA_COMPONENT(MinimapImage)
public:
    Ref<Minimap> minimap;
    Vector3 center{0, 0, 0};
    Vector2 size{60, 60};
    bool captureOnStart = true;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace platform
