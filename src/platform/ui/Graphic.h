#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/UiRect.h"

namespace platform {

class RectTransform;
class Texture;

// Base of the widgets that draw something in their rectangle: a colour, whether pointers hit it,
// and a tint that selectables set for their transitions (multiplied into the colour).
class Graphic : public Component, public IUiDrawable {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    Graphic() = default;
    Graphic(const Graphic& other);
    void Fields(FieldVisitor& v) override;

    bool IsRaycastTarget() const override { return raycastTarget; }
    RectTransform* rectTransform() const;

    Color tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // The colour as drawn: colour x tint, alpha also x the canvas groups above.
    Color DrawColor(const UiElement& element) const;

protected:
    // Paints the local rectangle `local` with the texture part uvMin..uvMax (v down).
    void PaintQuad(UiPainter& painter, const UiRect& local, Vector2 uvMin, Vector2 uvMax, const Color& c,
                   const Texture* texture) const;

private:
    mutable Ref<RectTransform> rect_;
    Color tint_{1, 1, 1, 1};
};

}  // namespace platform
