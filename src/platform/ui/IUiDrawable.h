#pragma once
#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class UiPainter;

// A component that draws inside a canvas (graphics, an input field's caret). Collected in tree
// order each frame; later ones are drawn over earlier ones and are hit first.
class IUiDrawable {
public:
    virtual ~IUiDrawable() = default;
    virtual void Paint(UiPainter& painter, const UiElement& element) = 0;
    virtual bool IsRaycastTarget() const { return false; }
    // Whether a pointer at this screen point hits it (the element's rectangle by default).
    virtual bool Raycast(Vector2 screenPoint, const UiElement& element) const;
};

}  // namespace platform
