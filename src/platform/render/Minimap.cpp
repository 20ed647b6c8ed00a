/*
 * Photographs a rectangle of the world from above into a texture and maps world points onto that
 * picture. Capture stores the rectangle and marks it pending; RenderCapture later does the drawing
 * through the render system. Both share the state with CaptureView and WorldToMinimap, which
 * follow the latest accepted rectangle. Without a GL context Capture completes the request itself.
 */
#include "platform/render/Minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void Minimap::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("target", target);
    v("resolution", resolution);
    v("captureHeight", captureHeight);
    v("cullingMask", cullingMask);
    v("backgroundColor", backgroundColor);
    v("captureRoot", captureRoot);
}

void Minimap::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void Minimap::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

// size.x runs along world X and size.y along world Z. An empty rectangle is refused before the
// state changes, which also protects the divisions by size further down.
void Minimap::Capture(const Vector3& center, const Vector2& size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("Minimap : cannot capture an empty rectangle (", size.x, " x ", size.y, ")");
        return;
    }
    State& s = *state_;
    s.center = center;
    s.size = size;
    // The texture keeps the rectangle's shape, its longer side `resolution` pixels.
    const float longest = std::max(size.x, size.y);
    // With resolution 512, a 200 x 100 rectangle becomes 512 x 256 pixels. The lower limit of 1
    // keeps a very thin rectangle from rounding to no pixels.
    const int w = std::max(1, static_cast<int>(std::lround(resolution * size.x / longest)));
    const int h = std::max(1, static_cast<int>(std::lround(resolution * size.y / longest)));
    if (!s.texture || s.texture->width() != w || s.texture->height() != h)
        s.texture = std::make_shared<RenderTexture>(w, h);
    s.pending = true;
    auto* rs = RenderSystem::Of(*this);
    if (!rs || !rs->hasGlContext()) {
        // Headless: nothing to draw, the mapping is ready at once.
        s.pending = false;
        s.captured = true;
    }
}

void Minimap::RenderCapture() {
    State& s = *state_;
    // Cleared before the checks, so a request that cannot be drawn is dropped and not left
    // pending.
    s.pending = false;
    auto* rs = RenderSystem::Of(*this);
    if (!rs || !s.texture) return;
    rs->RenderToTexture(CaptureView(), *s.texture, backgroundColor);
    s.captured = true;
}

RenderView Minimap::CaptureView() const {
    const State& s = *state_;
    // Looking straight down with +Z up the picture and +X to the right.
    const Quaternion down = math::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1));
    const float aspect = s.size.x / s.size.y;
    // The orthographic size is half the picture's height, hence size.y * 0.5. With captureHeight
    // 50 the camera sits 50 above the centre and the far plane is at 200, so the view reaches 150
    // below the centre.
    RenderView view = RenderView::Orthographic(s.center + Vector3(0, captureHeight, 0), down, s.size.y * 0.5f,
                                               aspect, 0.1f, captureHeight * 2 + 100);
    view.cullingMask = cullingMask;
    view.fog = false;
    view.onlyUnder = captureRoot.get();
    return view;
}

// The rectangle's low X and Z corner maps to (0, 0), its centre to (0.5, 0.5). Height is ignored
// and nothing is clamped: points outside the rectangle fall outside 0..1, which callers can test.
Vector2 Minimap::WorldToMinimap(const Vector3& world) const {
    const State& s = *state_;
    return {(world.x - (s.center.x - s.size.x * 0.5f)) / s.size.x,
            (world.z - (s.center.z - s.size.y * 0.5f)) / s.size.y};
}

// Asks the render system anew at each call and owns none of the markers, so the pointers should
// not be kept. Without a system the list is empty.
std::vector<MinimapMarker*> Minimap::markers() const {
    auto* rs = RenderSystem::Of(*this);
    return rs ? rs->All<MinimapMarker>() : std::vector<MinimapMarker*>{};
}

std::vector<MinimapMarker*> Minimap::markers(std::string_view kind) const {
    std::vector<MinimapMarker*> out = markers();
    // Filters the copy made above; the render system's own list is untouched.
    std::erase_if(out, [kind](const MinimapMarker* m) { return m->kind != kind; });
    return out;
}

}  // namespace platform
