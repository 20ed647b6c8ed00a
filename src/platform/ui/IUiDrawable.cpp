/*
 * Default pointer hit test: the point must lie inside the element's clip, if it has one, and its
 * rectangle.
 */
#include "platform/ui/IUiDrawable.h"

#include "platform/ui/RectTransform.h"

namespace platform {

bool IUiDrawable::Raycast(Vector2 screenPoint, const UiElement& element) const {
    if (element.clipped && !element.clip.Contains(screenPoint)) return false;
    return element.rect && element.rect->ContainsScreenPoint(screenPoint);
}

}  // namespace platform
