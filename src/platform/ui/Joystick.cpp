/*
 * Turns one finger's position into a stick deflection. A press claims the stick by storing its
 * pointer id, and events from other pointers are ignored until that one is let go. Press and drag
 * both end in Follow, which works out input_ and moves the handle; lifting the finger, disabling,
 * hiding or changing the mode goes through Release, which zeroes both.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The held pointer and the deflection are not copied, so a copy starts centred and free.
Joystick::Joystick(const Joystick& o)
    : Component(o),
      IPointerDownHandler(o),
      IPointerUpHandler(o),
      IDragHandler(o),
      IInitializePotentialDragHandler(o),
      mode(o.mode),
      handleRange(o.handleRange),
      deadZone(o.deadZone),
      background(o.background),
      handle(o.handle) {}

void Joystick::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("mode", mode);
    v("handleRange", handleRange);
    v("deadZone", deadZone);
    v("background", background);
    v("handle", handle);
}

void Joystick::Start() {
    // A stick shown by the press that then lands on it starts out held: keep that finger.
    if (pointer_ == kNoPointer) SetMode(mode);
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::ShowBackground(bool visible) {
    if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(visible);
}

// The mode is set before Release because Release reads it to decide whether the background is
// hidden.
void Joystick::SetMode(Mode m) {
    mode = m;
    Release();
    ShowBackground(mode == Mode::Fixed);
}

void Joystick::SetFixed(Vector2 anchoredPosition) {
    SetMode(Mode::Fixed);
    if (RectTransform* bg = background.get()) bg->anchoredPosition = anchoredPosition;
}

void Joystick::Release() {
    // Real pointer ids start at -1 (the mouse), so kNoPointer (-1000) skips the call to the event
    // system.
    if (pointer_ >= -1) {
        if (EventSystem* es = EventSystem::Current()) es->ReleasePointer(pointer_);
    }
    input_ = {0, 0};
    pointer_ = kNoPointer;
    if (RectTransform* h = handle.get()) h->anchoredPosition = {0, 0};
    if (mode == Mode::Floating) ShowBackground(false);
}

void Joystick::Show() {
    gameObject()->SetActive(true);
    ShowBackground(mode == Mode::Fixed);
}

void Joystick::Hide() {
    Release();
    gameObject()->SetActive(false);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pointer_ != kNoPointer) return;  // held by another finger
    pointer_ = e.pointerId;
    RectTransform* bg = background.get();
    if (mode == Mode::Floating && bg) {
        GameObject* parent = bg->gameObject()->parent();
        const RectTransform* zone = parent ? parent->GetComponent<RectTransform>() : nullptr;
        // The touch point is converted into the parent's local units because PlacePivotAt expects
        // those. If the conversion fails, the background stays where it was.
        if (zone)
            if (auto local = zone->ScreenToLocal(e.position)) bg->PlacePivotAt(*local);
        ShowBackground(true);
    }
    // The press itself already deflects the stick: in Fixed mode a touch away from the centre
    // counts at once, with no drag needed.
    Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = kNoPointer;  // the event system ends this press itself
    Release();
}

void Joystick::Follow(Vector2 screenPoint) {
    RectTransform* bg = background.get();
    if (!bg) return;
    const UiRect r = bg->rect();
    const Vector2 centre = bg->LocalToScreen(r.center());
    const float radius = r.width() * 0.5f;
    // The radius is measured on screen, so scaling of the canvas or the background is included.
    // With a width of 200 drawn at twice the size, pixels is 200, and a finger 100 pixels to the
    // right gives 0.5.
    const float pixels = glm::length(bg->LocalToScreen(r.center() + Vector2(radius, 0)) - centre);
    if (pixels <= 0) return;
    Vector2 v = (screenPoint - centre) / pixels;
    v.y = -v.y;  // screen y runs down, the stick's up is +y
    const float m = glm::length(v);
    // Past deadZone the value is not rescaled: with deadZone 0.2, a length of 0.19 gives 0 and
    // 0.21 stays 0.21. Longer than 1 keeps the direction and is cut to length 1.
    input_ = m <= deadZone ? Vector2(0, 0) : (m > 1 ? v / m : v);
    if (RectTransform* h = handle.get()) h->anchoredPosition = input_ * radius * handleRange;
}

}  // namespace platform
