#include "platform/ui/MinimapWindow.h"

#include <algorithm>

namespace platform {

MinimapWindow MinimapWindow::Following(Vector2 focus, Vector2 share) {
    MinimapWindow w;
    w.size = glm::clamp(share, Vector2(1e-4f), Vector2(1));
    w.min = glm::clamp(focus - w.size * 0.5f, Vector2(0), Vector2(1) - w.size);
    return w;
}

Vector2 MinimapWindow::ToWindow(Vector2 mapPoint) const {
    return (mapPoint - min) / size;
}

Vector4 MinimapWindow::UvRect() const {
    // The picture's v grows towards +Z, the top of the widget: start at the window's top edge.
    return {min.x, min.y + size.y, size.x, -size.y};
}

Vector2 MinimapWindow::ClampInside(Vector2 windowPoint, Vector2 inset) {
    const Vector2 edge = glm::clamp(inset, Vector2(0), Vector2(0.5f));
    return glm::clamp(windowPoint, edge, Vector2(1) - edge);
}

bool MinimapWindow::Inside(Vector2 p) {
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

}  // namespace platform
