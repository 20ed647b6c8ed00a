/*
 * Draws a texture, or the chosen part of it, as one tinted quad over the rectangle.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("uvRect", uvRect);
}

void RawImage::Paint(UiPainter& painter, const UiElement& element) {
    const Color c = DrawColor(element);
    if (c.a <= 0 || !rectTransform()) return;
    // Position and size become two corners; a negative height flips the picture, so (0, 1, 1, -1)
    // runs v from 1 to 0.
    PaintQuad(painter, rectTransform()->rect(), {uvRect.x, uvRect.y},
              {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, c, texture.get());
}

}  // namespace platform
