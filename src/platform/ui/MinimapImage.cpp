/*
 * Keeps a RawImage showing the part of a captured map that surrounds the minimap's target. Start
 * may ask for the capture; each LateUpdate then hands over the texture, recomputes window_ and
 * places the player's dot. ImagePoint maps world points through the stored window_, so its answers
 * match the picture as of the last LateUpdate.
 */
#include "platform/ui/MinimapImage.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/Minimap.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void MinimapImage::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("minimap", minimap);
    v("center", center);
    v("size", size);
    v("captureOnStart", captureOnStart);
    v("viewSize", viewSize);
    v("playerDot", playerDot);
}

void MinimapImage::Start() {
    if (minimap && captureOnStart) minimap->Capture(center, size);
}

void MinimapImage::LateUpdate() {
    auto* image = GetComponent<RawImage>();
    if (!image || !minimap || !minimap->captured()) return;
    image->texture = minimap->sharedTexture();
    // window_ has to be set before the dot is placed, since ImagePoint reads it.
    window_ = Follow();
    image->uvRect = window_.UvRect();
    if (playerDot && minimap->target) {
        const Vector2 half = playerDot->rect().size() * 0.5f;
        // Half the dot's longer side is the margin, so the dot stays within the image when the
        // target nears the map's edge.
        playerDot->PlacePivotAt(ImagePoint(minimap->target->position(), std::max(half.x, half.y)));
    }
}

// Reads minimap without a check, so the caller must have made sure it is set. Without a view size
// or a target it returns the default window, the whole map.
MinimapWindow MinimapImage::Follow() const {
    if (viewSize <= 0 || !minimap->target) return {};
    const Vector2 mapSize = minimap->size();
    const RectTransform* rt = RectTransform::Of(gameObject());
    const Vector2 rectSize = rt ? rt->rect().size() : Vector2(1);
    // The window keeps the image's shape: viewSize across, as much as fits up and down.
    const float aspect = rectSize.y / std::max(rectSize.x, 1e-6f);
    // For a 60 by 60 map, viewSize 20 and a 200 by 100 image, aspect is 0.5 and the share is 1/3
    // by 1/6.
    const Vector2 share{viewSize / mapSize.x, viewSize * aspect / mapSize.y};
    return MinimapWindow::Following(minimap->WorldToMinimap(minimap->target->position()), share);
}

Vector2 MinimapImage::ImagePoint(const Vector3& world, float margin, bool* inside) const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt || !minimap) return {0, 0};
    const UiRect r = rt->rect();
    const Vector2 p = window_.ToWindow(minimap->WorldToMinimap(world));
    if (inside) *inside = MinimapWindow::Inside(p);
    // The margin becomes a share of the rectangle: 10 units in 200 by 100 is 0.05 by 0.1. The
    // lower bound avoids dividing by zero on an empty rectangle.
    const Vector2 inset = margin / glm::max(r.size(), Vector2(1e-6f));
    return r.min + MinimapWindow::ClampInside(p, inset) * r.size();
}

}  // namespace platform
