#pragma once
#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

// Any texture over the rectangle (a render target such as the minimap); uvRect is (x, y, w, h) of
// the texture shown, with v down.
class RawImage final : public Graphic {
    ZINTRA_COMPONENT(RawImage)
public:
    std::shared_ptr<Texture> texture;
    Vector4 uvRect{0, 0, 1, 1};

    void Fields(FieldVisitor& v) override;
    void Paint(UiPainter& painter, const UiElement& element) override;
};

}  // namespace platform
