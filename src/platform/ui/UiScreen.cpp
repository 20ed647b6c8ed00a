/*
 * Answers the layout size from the override first, then the live window, then the fixed fallback.
 */
#include "platform/ui/UiScreen.h"

#include "platform/input/Input.h"

namespace platform {

Vector2 UiScreen::Size() {
    if (override_) return *override_;
    const Vector2 s = Input::screenSize();
    return (s.x > 0 && s.y > 0) ? s : kFallback;
}

void UiScreen::SetOverride(std::optional<Vector2> size) {
    override_ = size;
}

}  // namespace platform
