/*
 * Collects mouse and finger events into per-frame pointer states. Events change the mouse, the
 * button edges or the finger list and mark the combined list as stale; pointers() rebuilds that
 * list on the next read. BeginFrame drops the lifted fingers and clears the edges, so it must come
 * before the new frame's events.
 */
#include "platform/input/PointerSet.h"

#include <algorithm>

namespace platform {

void PointerSet::BeginFrame() {
    for (Edge& e : buttons_) e.pressed = e.released = false;
    mouse_.delta = {0, 0};
    mouse_.pressedThisFrame = mouse_.releasedThisFrame = false;
    // After this the remaining fingers are all held, which is why the loop below has no release
    // flag to clear.
    std::erase_if(fingers_, [](const Finger& f) { return !f.pointer.down; });
    for (Finger& f : fingers_) {
        f.pointer.delta = {0, 0};
        f.pointer.pressedThisFrame = false;
    }
    listDirty_ = true;
}

void PointerSet::MoveTo(Pointer& p, Vector2 position) {
    // Adds to the delta, so several moves in one frame sum up: 0 to 5 to 8 gives 8.
    p.delta += position - p.position;
    p.position = position;
}

void PointerSet::MouseMoved(Vector2 position) {
    if (!mouseSeen_) mouse_.position = position;  // the first sighting is no movement
    mouseSeen_ = true;
    MoveTo(mouse_, position);
    listDirty_ = true;
}

void PointerSet::MouseButton(int button, bool down, Vector2 position) {
    // The position is taken first, so even a button outside the range moves the mouse.
    MouseMoved(position);
    if (button < 0 || button >= kMouseButtons) return;
    Edge& e = buttons_[button];
    // A repeated report of the same state must not raise a second edge.
    if (e.held == down) return;
    e.held = down;
    (down ? e.pressed : e.released) = true;
    if (button != 0) return;
    // The mouse pointer presses with the left button, as a finger does on touching.
    mouse_.down = down;
    (down ? mouse_.pressedThisFrame : mouse_.releasedThisFrame) = true;
}

void PointerSet::FingerDown(std::int64_t finger, Vector2 position) {
    // A second touch-down for a held finger is ignored, which keeps its id and position.
    if (FindFinger(finger)) return;
    Finger f;
    f.source = finger;
    f.pointer.id = FreeFingerId();
    f.pointer.position = position;
    f.pointer.down = true;
    f.pointer.pressedThisFrame = true;
    fingers_.push_back(f);
    listDirty_ = true;
}

void PointerSet::FingerMoved(std::int64_t finger, Vector2 position) {
    Finger* f = FindFinger(finger);
    if (!f) return;
    MoveTo(f->pointer, position);
    listDirty_ = true;
}

void PointerSet::FingerUp(std::int64_t finger, Vector2 position) {
    Finger* f = FindFinger(finger);
    if (!f) return;
    MoveTo(f->pointer, position);
    f->pointer.down = false;
    f->pointer.releasedThisFrame = true;
    listDirty_ = true;
}

void PointerSet::ReleaseAll() {
    // Goes through the normal release paths so that the release edges are raised. FingerUp leaves
    // the finger in the vector, so the loop below stays valid.
    for (int b = 0; b < kMouseButtons; ++b)
        if (buttons_[b].held) MouseButton(b, false, mouse_.position);
    for (Finger& f : fingers_)
        if (f.pointer.down) FingerUp(f.source, f.pointer.position);
}

const std::vector<Pointer>& PointerSet::pointers() const {
    // The returned reference is to a cached list, whose contents change when it is rebuilt after a
    // later event or BeginFrame.
    if (!listDirty_) return list_;
    list_.clear();
    if (mouseSeen_) list_.push_back(mouse_);
    for (const Finger& f : fingers_) list_.push_back(f.pointer);
    listDirty_ = false;
    return list_;
}

const PointerSet::Edge& PointerSet::Button(int button) const {
    // An index out of range reads as a button that is up, with no edges.
    static const Edge kNone;
    return button >= 0 && button < kMouseButtons ? buttons_[button] : kNone;
}

// The pointer leads into the vector, so it must not be kept across a push or an erase.
PointerSet::Finger* PointerSet::FindFinger(std::int64_t source) {
    // A finger lifted this frame is still listed; only a held one can move or lift again.
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [source](const Finger& f) { return f.source == source && f.pointer.down; });
    return it == fingers_.end() ? nullptr : &*it;
}

// A lifted finger keeps its id until BeginFrame. With 0 and 1 listed and 0 just lifted, a new
// touch in that frame gets 2; one frame later it would get 0.
int PointerSet::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.pointer.id == id; }))
            return id;
}

}  // namespace platform
