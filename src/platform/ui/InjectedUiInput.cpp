/*
 * Plays scripted input back frame by frame. Calls made between frames collect in a queue of
 * pointer actions and in the "next" buffers. Poll applies the queue in call order, then moves
 * those buffers into the current ones that the queries read, so it must run once per frame. Held
 * keys are the exception: they change at once and last until let go.
 */
#include "platform/ui/InjectedUiInput.h"

#include <algorithm>

namespace platform {

void InjectedUiInput::Press(int id, Vector2 position) {
    actions_.push_back({Action::Kind::Press, id, position});
}
void InjectedUiInput::Move(int id, Vector2 position) {
    actions_.push_back({Action::Kind::Move, id, position});
}
void InjectedUiInput::Release(int id) {
    actions_.push_back({Action::Kind::Release, id, {}});
}

void InjectedUiInput::HoldKey(const std::string& name, bool held) {
    if (held)
        held_.insert(name);
    else
        held_.erase(name);
}

// The result points into pointers_ and is valid only until that vector grows, shrinks or is
// sorted.
Pointer* InjectedUiInput::Find(int id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

void InjectedUiInput::Poll() {
    // Fingers lifted last frame are gone; the mouse stays, up.
    std::erase_if(pointers_, [](const Pointer& p) { return p.releasedThisFrame && p.id >= 0; });
    for (Pointer& p : pointers_) p.pressedThisFrame = p.releasedThisFrame = false, p.delta = {0, 0};
    for (const Action& a : actions_) {
        Pointer* p = Find(a.id);
        if (!p) {
            // A new pointer starts at the action's own position, so its first press or move adds
            // no delta.
            pointers_.push_back({a.id, a.position});
            p = &pointers_.back();
        }
        switch (a.kind) {
            case Action::Kind::Press:
                p->delta += a.position - p->position;
                p->position = a.position;
                p->down = p->pressedThisFrame = true;
                break;
            case Action::Kind::Move:
                // Deltas add up over the frame: moves from 0 to 10 and then to 15 report 15.
                p->delta += a.position - p->position;
                p->position = a.position;
                break;
            case Action::Kind::Release:
                // pressedThisFrame is left alone, so a press and release queued for the same frame
                // show both flags with the pointer up.
                p->down = false;
                p->releasedThisFrame = true;
                break;
        }
    }
    actions_.clear();
    // Gives a fixed order by id, whatever order the pointers first appeared in; negative ids come
    // first.
    std::stable_sort(pointers_.begin(), pointers_.end(),
                     [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    scroll_ = nextScroll_;
    nextScroll_ = {0, 0};
    text_ = std::move(nextText_);
    // A moved-from string has no guaranteed content, so it is cleared explicitly before new text
    // is collected.
    nextText_.clear();
    keys_ = std::move(nextKeys_);
    nextKeys_.clear();
    buttons_ = std::move(nextButtons_);
    nextButtons_.clear();
}

// A key that was only pressed also counts as held during its one frame.
bool InjectedUiInput::Key(std::string_view name) const {
    return held_.count(name) > 0 || KeyDown(name);
}

bool InjectedUiInput::KeyDown(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

bool InjectedUiInput::ButtonDown(GamepadButton button) const {
    return std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end();
}

}  // namespace platform
