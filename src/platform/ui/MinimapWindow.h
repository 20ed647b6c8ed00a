#pragma once
#include "platform/core/Math.h"

namespace platform {

// The part of a minimap a widget shows, in minimap coordinates (0..1, y along world +Z): a window
// of a fixed share of the map that keeps the followed point in its middle and stops at the map's
// edges, so near an edge the point moves off the middle instead of the picture running out.
struct MinimapWindow {
    Vector2 min{0, 0};
    Vector2 size{1, 1};

    // `share`: the window's size as a part of the map on each axis (more than 1 counts as 1).
    static MinimapWindow Following(Vector2 focus, Vector2 share);
    // A minimap point as 0..1 across the window (beyond 0..1 when it lies outside).
    Vector2 ToWindow(Vector2 mapPoint) const;
    // The uvRect (x, y, w, h, v down) that shows this window of a picture whose v runs with y.
    Vector4 UvRect() const;
    // A window point pulled inside the window, `inset` (a share of the window) from its edges.
    static Vector2 ClampInside(Vector2 windowPoint, Vector2 inset);
    static bool Inside(Vector2 windowPoint);
};

}  // namespace platform
