#pragma once
#include "platform/core/Component.h"

namespace platform {

// Clips the drawing and the pointer hits of everything below it to its rectangle (a scroll view's
// viewport). Clipping is by the rectangle's screen bounds.
class RectMask final : public Component {
    ZINTRA_COMPONENT(RectMask)
};

}  // namespace platform
