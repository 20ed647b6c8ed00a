/*
 * Holds what drawing widgets share: serialized colour and hit flag, a cached link to their
 * RectTransform, and the painting of one textured quad. Derived widgets compute a colour with
 * DrawColor and pass it to PaintQuad, which converts local corners to screen points.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform {

// The tint and the cached rectangle are left at their defaults, so a copy looks up the
// RectTransform of its own object.
Graphic::Graphic(const Graphic& other)
    : Component(other), IUiDrawable(other), color(other.color), raycastTarget(other.raycastTarget) {}

void Graphic::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("color", color);
    v("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_.get();
}

Color Graphic::DrawColor(const UiElement& element) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * element.alpha};
}

void Graphic::PaintQuad(UiPainter& painter, const UiRect& local, Vector2 uvMin, Vector2 uvMax, const Color& c,
                        const Texture* texture) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    // Corners run lower left, upper left, upper right, lower right; uvs must keep the same order.
    const std::array<Vector2, 4> points = {
        rt->PaintToScreen(local.min), rt->PaintToScreen({local.min.x, local.max.y}),
        rt->PaintToScreen(local.max), rt->PaintToScreen({local.max.x, local.min.y})};
    // uv has v down: the lower edge of the rectangle takes uvMax.y.
    const std::array<Vector2, 4> uvs = {Vector2(uvMin.x, uvMax.y), uvMin, Vector2(uvMax.x, uvMin.y), uvMax};
    painter.Fan(points, uvs, c, texture);
}

}  // namespace platform
