/*
 * Paints one icon quad per minimap marker, with an optional larger quad beneath as its outline.
 * Paint asks the linked MinimapImage where each marker falls and whether it is inside the window,
 * and derives the opacity from that; PaintIcon looks up the sprite and draws it. Markers are
 * painted in list order, so later ones cover earlier ones where they overlap.
 */
#include "platform/ui/MinimapMarkers.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/ui/MinimapImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"

namespace platform {

void MinimapMarkers::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("image", image);
    v("defaultIcon", defaultIcon);
    v("edgeAlpha", edgeAlpha);
    v("outlineColor", outlineColor);
    v("outlineWidth", outlineWidth);
}

void MinimapMarkers::Paint(UiPainter& painter, const UiElement& element) {
    const Color tint = DrawColor(element);
    const RectTransform* rt = rectTransform();
    const RectTransform* imageRect = image ? RectTransform::Of(image->gameObject()) : nullptr;
    // Nothing is drawn when the tint is fully transparent, or when this rectangle, the image or
    // its minimap is absent.
    if (tint.a <= 0 || !rt || !imageRect || !image->minimap) return;
    // Image points are in the image's local units; this rectangle lies over it, offset by its pivot.
    const Vector2 offset = rt->rect().min - imageRect->rect().min;
    for (const MinimapMarker* marker : image->minimap->markers()) {
        const float half = marker->size * 0.5f;
        bool inside = true;
        // Passing half as the margin keeps the whole icon, not just its centre, within the image's
        // edge.
        const Vector2 at = image->ImagePoint(marker->transform()->position(), half, &inside) - offset;
        const std::string& icon = marker->icon.empty() ? defaultIcon : marker->icon;
        // The graphic's own opacity and the edge opacity multiply: a tint alpha of 0.8 with
        // edgeAlpha 0.55 gives 0.44 for a marker held at the edge.
        const float fade = tint.a * (inside ? 1 : edgeAlpha);
        if (outlineWidth > 0 && outlineColor.a > 0) {
            // The outline shares the marker's fade but takes no tint in its red, green and blue.
            const Color o{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * fade};
            PaintIcon(painter, icon, at, half + outlineWidth, o);
        }
        const Color& m = marker->color;
        PaintIcon(painter, icon, at, half, {m.r * tint.r, m.g * tint.g, m.b * tint.b, m.a * fade});
    }
}

void MinimapMarkers::PaintIcon(UiPainter& painter, const std::string& icon, Vector2 at, float half,
                               const Color& c) const {
    // With no icon name, or one the atlas gives no sprite for, the marker is drawn as an
    // untextured square in its colour.
    const auto sprite = icon.empty() ? nullptr : SpriteAtlas::Shared().Get(icon);
    const UiRect quad{at - Vector2(half), at + Vector2(half)};
    if (sprite)
        PaintQuad(painter, quad, sprite->uvMin, sprite->uvMax, c, sprite->texture.get());
    else
        PaintQuad(painter, quad, {0, 0}, {1, 1}, c, nullptr);
}

}  // namespace platform
