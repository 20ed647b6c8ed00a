/*
 * Works out where a UI rectangle lies from its anchors, pivot, offset and size, and converts
 * points between its local units, the canvas and the screen. Results are cached and computed on
 * demand: the public queries call Refresh, which brings the ancestors up to date first and
 * recomputes only when the inputs differ from the cached ones. Each recompute takes a new stamp,
 * and children compare their parent's stamp, so a change high up reaches descendants when they are
 * next asked.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
std::uint64_t gNextStamp = 1;

glm::mat3 Affine(Vector2 translation, const Quaternion& rotation, Vector3 scale) {
    // Only the x and y parts of the rotated axes are kept, so a turn about x or y shows as a
    // flattened rectangle.
    const glm::mat3 r = glm::mat3_cast(rotation);
    glm::mat3 m(1.0f);
    m[0] = Vector3(r[0].x * scale.x, r[0].y * scale.x, 0);
    m[1] = Vector3(r[1].x * scale.y, r[1].y * scale.y, 0);
    m[2] = Vector3(translation, 1);
    return m;
}
}  // namespace

// Only the layout values are copied; the cached rectangle, matrices and node belong to the
// source's place in the hierarchy.
RectTransform::RectTransform(const RectTransform& o)
    : Component(o),
      anchorMin(o.anchorMin),
      anchorMax(o.anchorMax),
      pivot(o.pivot),
      anchoredPosition(o.anchoredPosition),
      sizeDelta(o.sizeDelta) {}

const UiNode& RectTransform::node() const {
    if (node_.Stale(*gameObject())) node_.Rebuild(*gameObject());
    return node_;
}

void RectTransform::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
}

const RectTransform* RectTransform::ParentRect() const {
    return Of(gameObject()->parent());
}

RectTransform::Inputs RectTransform::CurrentInputs(const RectTransform* parent,
                                                   const Canvas* ownCanvas) const {
    Inputs in{anchorMin,
              anchorMax,
              pivot,
              anchoredPosition,
              sizeDelta,
              transform()->localScale(),
              transform()->localRotation()};
    if (parent) {
        in.parent = parent;
        // The stamp stands for everything about the parent, its size and matrix included, so the
        // parent must be refreshed before this is read.
        in.parentStamp = parent->stamp_;
    } else if (ownCanvas) {
        in.parent = ownCanvas;
        in.parentSize = ownCanvas->canvasSize();
    }
    return in;
}

void RectTransform::Refresh() const {
    const RectTransform* parent = ParentRect();
    if (parent) parent->Refresh();
    RefreshUnder(parent);
}

// Expects the parent to be up to date already; Refresh sees to that by going up first.
void RectTransform::RefreshUnder(const RectTransform* parent) const {
    // A root rectangle spans its canvas; one under nothing spans nothing.
    const Canvas* ownCanvas = parent ? nullptr : node().canvas;
    const Inputs in = CurrentInputs(parent, ownCanvas);
    if (valid_ && in == cached_) return;
    Recompute(parent, in);
}

void RectTransform::Recompute(const RectTransform* parent, const Inputs& in) const {
    UiRect parentRect = parent ? parent->rect_ : UiRect{{0, 0}, in.parentSize};
    const Vector2 psize = parentRect.size();
    const Vector2 aMin = parentRect.min + in.anchorMin * psize;
    const Vector2 aMax = parentRect.min + in.anchorMax * psize;
    // Under a 400 by 200 parent with its min at (0, 0), anchors (0, 0) to (1, 1), sizeDelta (-20,
    // -10), pivot 0.5 and no offset give a size of 380 by 190 and a pivot point of (200, 100).
    const Vector2 size = (aMax - aMin) + in.sizeDelta;
    const Vector2 pivotPoint = aMin + (aMax - aMin) * in.pivot + in.anchoredPosition;
    // Local units have their origin at the pivot, so anchoredPosition moves the matrix and never
    // shows in rect_. The example above gives (-190, -95) to (190, 95).
    rect_ = {-in.pivot * size, (Vector2(1, 1) - in.pivot) * size};
    const glm::mat3 local = Affine(pivotPoint, in.rotation, in.scale);
    toCanvas_ = parent ? parent->toCanvas_ * local : local;
    // A scale of zero has no usable inverse; CanvasToLocal tests the determinant before it uses
    // this one.
    fromCanvas_ = glm::inverse(toCanvas_);
    rootCanvas_ = parent ? parent->rootCanvas_ : node().canvas;
    cached_ = in;
    valid_ = true;
    stamp_ = gNextStamp++;
}

UiRect RectTransform::rect() const {
    Refresh();
    return rect_;
}

Vector2 RectTransform::LocalToCanvas(Vector2 local) const {
    Refresh();
    return Vector2(toCanvas_ * Vector3(local, 1));
}

std::optional<Vector2> RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    Refresh();
    const float det = glm::determinant(toCanvas_);
    if (std::abs(det) < 1e-12f) return std::nullopt;  // scaled to nothing
    return Vector2(fromCanvas_ * Vector3(canvasPoint, 1));
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    const UiRect r = rect();
    return {LocalToCanvas(r.min), LocalToCanvas({r.min.x, r.max.y}), LocalToCanvas(r.max),
            LocalToCanvas({r.max.x, r.min.y})};
}

float RectTransform::scaleFactor() const {
    Refresh();
    return rootCanvas_ ? rootCanvas_->scaleFactor() : 1.0f;
}

Canvas* RectTransform::rootCanvas() const {
    Refresh();
    return rootCanvas_;
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    // This comes first because it refreshes rootCanvas_, which the next line reads.
    const Vector2 c = LocalToCanvas(local);
    return rootCanvas_ ? rootCanvas_->CanvasToScreen(c) : c;
}

// Skips the Refresh that LocalToScreen does, so it uses the matrix and canvas left by the last
// one. Call it only once the layout is up to date.
Vector2 RectTransform::PaintToScreen(Vector2 local) const {
    const Vector2 c(toCanvas_ * Vector3(local, 1));
    return rootCanvas_ ? rootCanvas_->CanvasToScreenCached(c) : c;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    Refresh();
    const Vector2 c = rootCanvas_ ? rootCanvas_->ScreenToCanvas(screenPoint) : screenPoint;
    return CanvasToLocal(c);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    return local && rect_.Contains(*local);
}

// The upright bounds of the four corners; for a rotated rectangle they are larger than the
// rectangle itself.
UiRect RectTransform::canvasRect() const {
    const auto corners = CanvasCorners();
    UiRect r{corners[0], corners[0]};
    for (const Vector2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

UiRect RectTransform::screenRect() const {
    const UiRect c = canvasRect();
    const Vector2 a = rootCanvas_ ? rootCanvas_->CanvasToScreen(c.min) : c.min;
    const Vector2 b = rootCanvas_ ? rootCanvas_->CanvasToScreen(c.max) : c.max;
    // Sorted again because the conversion may flip an axis, which would swap min and max.
    return {glm::min(a, b), glm::max(a, b)};
}

UiRect RectTransform::parentRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->rect();
    const Canvas* canvas = FindExact<Canvas>(gameObject());
    return {{0, 0}, canvas ? canvas->canvasSize() : Vector2(0, 0)};
}

// Solves the pivot point formula in Recompute for anchoredPosition; p is in the parent's local
// units. With the parent's min at (-50, -50) and both anchors at (0, 0), p = (10, 20) gives (60,
// 70).
void RectTransform::PlacePivotAt(Vector2 p) {
    const UiRect pr = parentRect();
    const Vector2 aMin = pr.min + anchorMin * pr.size(), aMax = pr.min + anchorMax * pr.size();
    anchoredPosition = p - (aMin + (aMax - aMin) * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 psize = parentRect().size();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // The anchors already supply part of the size: in a parent 400 wide, anchors 0.25 to 0.75 span
    // 200, so a width of 260 needs a sizeDelta of 60. The pivot point stays put and the rectangle
    // grows around it.
    sizeDelta[i] = size - psize[i] * (anchorMax[i] - anchorMin[i]);
}

// Fills the parent's rectangle whatever the pivot, which is left as it is.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace platform
