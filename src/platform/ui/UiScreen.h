#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace platform {

// The size in pixels the canvases lay out against: the window's drawable (from Input) or, in tests
// and headless runs that want a particular screen, a fixed size.
class UiScreen {
public:
    static constexpr Vector2 kFallback{1280, 720};  // when there is no window yet

    static Vector2 Size();
    static void SetOverride(std::optional<Vector2> size);

private:
    static inline std::optional<Vector2> override_;
};

}  // namespace platform
