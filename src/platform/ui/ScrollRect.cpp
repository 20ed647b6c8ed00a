/*
 * Scrolls by changing the content's anchoredPosition, driven by drags, the wheel,
 * SetNormalizedPosition and a per-frame step for coasting and springing back. These paths end in
 * MoveTo, which holds disabled axes still and notifies listeners. Offset computes the shift that
 * would bring the content back to its limits, and each path decides by movementType how much of it
 * to apply. While a drag lasts, LateUpdate measures velocity_ from the content's movement; after
 * release it spends that velocity.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Overshoot shrinks the further it goes, never beyond the view's size.
float Rubber(float over, float view) {
    if (view <= 0) return 0;
    // With a view of 100, an overshoot of 100 shows as about 35 and one of 1000 as about 85; the
    // sign is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as in game-engine smoothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame does not make
    // the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}
}  // namespace

// A copy takes the settings and references only. Listeners, the drag in progress and the
// velocities start from their defaults.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      IInitializePotentialDragHandler(o),
      IBeginDragHandler(o),
      IDragHandler(o),
      IEndDragHandler(o),
      IScrollHandler(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity) {}

void ScrollRect::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("scrollSensitivity", scrollSensitivity);
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Goes through root-canvas units corner by corner, so scaled or rotated content still gives an
// upright box in the view's units. Empty when the view or the content is missing.
UiRect ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    // Starts inside out so that the first corner sets both ends.
    UiRect b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector2& corner : c->CanvasCorners()) {
        const Vector2 p = view->CanvasToLocal(corner).value_or(Vector2(0, 0));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// Returns the correction needed after a move by `delta`, or zero on an axis that is disabled or
// within limits. With a view of 0..100 and content that would span -250..50, the upper edge falls
// short and the result is +50.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted || !View() || !content) return offset;
    const UiRect view = View()->rect();
    UiRect b = ContentBounds();
    b.min += delta, b.max += delta;
    const Vector2 pivot = content->pivot;
    for (int i = 0; i < 2; ++i) {
        if (!(i == 0 ? horizontal : vertical)) continue;
        float lo = b.min[i], hi = b.max[i];
        const float excess = view.size()[i] - (hi - lo);
        // The box is widened to the view's size around the pivot. Content 40 high with pivot 1 in
        // a view of 0..100 is at rest only at 60..100, since the widened box then is exactly
        // 0..100.
        if (excess > 0)
            lo -= excess * pivot[i], hi += excess * (1 - pivot[i]);  // small content rests at its pivot
        if (lo > view.min[i] + 0.001f)
            offset[i] = view.min[i] - lo;
        else if (hi < view.max[i] - 0.001f)
            offset[i] = view.max[i] - hi;
    }
    return offset;
}

// Reads content without a check, so callers must have made sure it is set.
Vector2 ScrollRect::Restrict(Vector2 p) const {
    const Vector2 now = content->anchoredPosition;
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    return p;
}

void ScrollRect::MoveTo(Vector2 position) {
    if (!content) return;
    position = Restrict(position);
    // LateUpdate calls this each frame, so listeners hear only of real changes. They run after the
    // position is stored and get the new normalized value.
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = View();
    if (!view || !content) return;
    // Measured from the press, not from where the drag was recognised, so the content also covers
    // the distance moved in between.
    pointerStart_ = view->ScreenToLocal(e.pressPosition).value_or(Vector2(0, 0));
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = View();
    if (!dragging_ || !view || !content) return;
    const Vector2 local = view->ScreenToLocal(e.position).value_or(pointerStart_);
    // Computed from the fixed start points rather than step by step, so the damping below does not
    // build up from event to event.
    Vector2 target = Restrict(contentStart_ + (local - pointerStart_));
    const Vector2 offset = Offset(target - content->anchoredPosition);
    for (int i = 0; i < 2; ++i) {
        if (offset[i] == 0) continue;
        // Adding the offset alone would stop at the edge; taking Rubber off again leaves a damped
        // overshoot. An offset of -100 in a view of 100 moves the target by about -65, which is 35
        // past the edge.
        if (movementType == MovementType::Elastic)
            target[i] += offset[i] - Rubber(offset[i], view->rect().size()[i]);
        else if (movementType == MovementType::Clamped)
            target[i] += offset[i];
    }
    MoveTo(target);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    // A view that scrolls only vertically also accepts a mainly sideways wheel movement.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    Vector2 target = content->anchoredPosition + delta * scrollSensitivity;
    // Applies to Elastic as well, so the wheel stops at the edge instead of overshooting.
    if (movementType != MovementType::Unrestricted) target += Offset(target - content->anchoredPosition);
    MoveTo(target);
}

void ScrollRect::LateUpdate() {
    if (!content || !View()) return;
    const float dt = Time::unscaledDeltaTime;
    const Vector2 position = content->anchoredPosition;
    // Velocity is a division by dt, so a frame without time is skipped.
    if (dt <= 0) return;
    if (dragging_) {
        // Blends over several frames so that one jerky frame does not decide the flick: a frame of
        // 0.02 s counts for a fifth, one of 0.1 s or more replaces the old value.
        if (inertia)
            velocity_ = glm::mix(velocity_, (position - lastPosition_) / dt, std::min(dt * 10, 1.0f));
    } else {
        const Vector2 offset = Offset({0, 0});
        Vector2 next = position;
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                next[i] =
                    SmoothDamp(position[i], position[i] + offset[i], springVelocity_[i], elasticity, dt);
                // Snaps the last hundredth of a unit so that the spring comes to an end.
                if (std::abs(next[i] - (position[i] + offset[i])) < 0.01f) next[i] = position[i] + offset[i];
                velocity_[i] = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, 1000 units per second drop to 135.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
                next[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) next += Offset(next - position);
        MoveTo(next);
    }
    // Read back rather than taken from `next`, because MoveTo may hold an axis and a listener may
    // move the content.
    lastPosition_ = content->anchoredPosition;
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* view = View();
    if (!view || !content) return {0, 0};
    const UiRect v = view->rect(), b = ContentBounds();
    Vector2 n{0, 0};
    for (int i = 0; i < 2; ++i) {
        const float range = b.size()[i] - v.size()[i];
        // Content of 300 in a view of 100 has a range of 200; with its lower edge 50 below the
        // view's, the result is 0.25. Overshoot gives values outside 0..1. Content that fits has
        // no range and reports only 0 or 1.
        n[i] = range <= 0 ? (v.min[i] > b.min[i] ? 1.0f : 0.0f) : (v.min[i] - b.min[i]) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    RectTransform* view = View();
    if (!view || !content) return;
    const UiRect v = view->rect(), b = ContentBounds();
    Vector2 target = content->anchoredPosition;
    for (int i = 0; i < 2; ++i) {
        const float range = b.size()[i] - v.size()[i];
        // The inverse of normalizedPosition: for 0.25 and a range of 200 the content's lower edge
        // goes 50 below the view's. An axis without range stays where it is.
        if (range > 0) target[i] += (v.min[i] - n[i] * range) - b.min[i];
    }
    // Otherwise leftover coasting would carry the content away from the requested place.
    velocity_ = {0, 0};
    MoveTo(target);
}

}  // namespace platform
