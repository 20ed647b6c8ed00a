/*
 * Turns a frame's pointers, wheel and keys into handler calls on UI objects. EarlyUpdate() polls
 * the input, announces presses, rebuilds the canvases and runs each pointer through
 * ProcessPointer(), which finds the object under it and then does hover, press, move and release
 * in that order. What a pointer has entered, pressed or dragged is kept between frames in a
 * PointerState per id. The selection is shared by all pointers and the keys, and changes through
 * SetSelectedGameObject(). Wheel and navigation come last, so they act on the hover and selection
 * the pointers have just set.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DeviceUiInput.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDispatch.h"
#include "platform/ui/UiHandlers.h"

namespace platform {

// Without an input of its own the system reads the real devices, so input_ is not null after
// construction.
EventSystem::EventSystem(World& world, std::unique_ptr<UiInput> input)
    : world_(world), input_(input ? std::move(input) : std::make_unique<DeviceUiInput>()) {}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::EarlyUpdate() {
    input_->Poll();
    if (!pointersBlocked_)
        for (const Pointer& p : input_->pointers())
            if (p.pressedThisFrame) onPointerPress.Invoke(p);
    // Comes after the press listeners and before the pointers, because raycasts read the element
    // lists that Rebuild() collects; widgets shown by a listener can then be hit in the same
    // frame.
    RebuildCanvases();
    // Marks every known pointer as missing; ProcessPointer() sets the flag again for those still
    // reported, and the loop below ends and erases the rest.
    for (auto& [id, st] : pointers_) st.seen = false;
    for (const Pointer& p : input_->pointers()) ProcessPointer(p);
    // A pointer that vanished without a release (a cancelled touch) ends with no click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            Release(it->second, nullptr);
            UpdateHover(it->second, nullptr);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    ProcessScroll(input_->scrollDelta());
    ProcessNavigation();
}

void EventSystem::RebuildCanvases() {
    canvases_ = Canvas::Ordered(&world_);
    for (Canvas* c : canvases_) c->Rebuild();
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    // Canvases and their elements are both stored in drawing order, so walking them backwards
    // meets the topmost first.
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
        const auto& elements = (*c)->elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            // The list dates from the last rebuild, and a handler may have disabled a component
            // since, so its state is checked again here.
            if (!e->blocksRaycasts || !e->drawable->IsRaycastTarget() || !e->component->isActiveAndEnabled())
                continue;
            if (e->drawable->Raycast(screenPoint, *e)) return e->component->gameObject();
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.enter;
}

void EventSystem::ProcessPointer(const Pointer& p) {
    PointerState& st = pointers_[p.id];
    st.seen = true;
    st.data.pointerId = p.id;
    st.data.position = p.position;
    st.data.delta = p.delta;
    st.data.eventSystem = this;
    // While pointers are blocked nothing counts as hit, so hovered objects get their exit, but a
    // press or drag already under way can still finish.
    GameObject* hit = pointersBlocked_ ? nullptr : RaycastTop(p.position);
    const bool touch = p.id >= 0;  // fingers hover only while they touch
    UpdateHover(st, (!touch || p.down || p.pressedThisFrame || p.releasedThisFrame) ? hit : nullptr);
    if (p.pressedThisFrame && !pointersBlocked_) {
        Press(st, hit);
        st.data.delta = {0, 0};  // the way to the press, within this frame, is no drag of it
    }
    // Press, move and release are separate tests, so a tap that begins and ends within one frame
    // still goes through both Press() and Release().
    if (st.press || st.drag) Move(st);
    if (p.releasedThisFrame) {
        Release(st, hit);
        if (touch) UpdateHover(st, nullptr);
    }
}

void EventSystem::UpdateHover(PointerState& st, GameObject* target) {
    // A null target is skipped only if the chain is empty too: when the entered object itself is
    // gone, its ancestors may still be waiting for their exit.
    if (st.enter.get() == target && (target || st.hovered.empty())) return;
    std::vector<Ref<GameObject>> chain;
    // The chain holds the target and all its ancestors. Moving between two children of one button
    // sends exit and enter to the children only, as the button is in both chains. Exits run from
    // the inside out, enters from the outside in.
    for (GameObject* go = target; go; go = go->parent()) chain.emplace_back(go);
    const auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* go) {
        return std::any_of(v.begin(), v.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
    };
    st.data.pointerEnter = target;
    for (const auto& old : st.hovered)
        if (old && !contains(chain, old.get()))
            UiDispatch::Send<IPointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(st.data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(st.hovered, it->get()))
            UiDispatch::Send<IPointerEnterHandler>(it->get(), [&](auto& h) { h.OnPointerEnter(st.data); });
    st.hovered = std::move(chain);
    st.enter = target;
}

void EventSystem::Press(PointerState& st, GameObject* hit) {
    PointerEventData& d = st.data;
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    // Reset on each press, because the drag target may turn the threshold off in
    // OnInitializePotentialDrag.
    d.useDragThreshold = true;
    GameObject* down = UiDispatch::Find<IPointerDownHandler>(hit);
    GameObject* click = UiDispatch::Find<IPointerClickHandler>(hit);
    // An object that handles clicks but not downs still counts as pressed. The click handler is
    // kept separately, since it may be a different object further up.
    st.press = down ? down : click;
    st.click = click;
    d.pointerPress = st.press.get();
    GameObject* selectable = UiDispatch::Find<ISelectHandler>(hit);
    // Pressing where no select handler is found clears the selection. This happens before
    // OnPointerDown, so that handler already sees the new selection.
    if (selectable != selected_.get()) SetSelectedGameObject(selectable);
    if (down) UiDispatch::Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(d); });
    st.drag = UiDispatch::Find<IDragHandler>(hit);
    d.pointerDrag = st.drag.get();
    if (st.drag)
        UiDispatch::Send<IInitializePotentialDragHandler>(st.drag.get(),
                                                          [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& st) {
    PointerEventData& d = st.data;
    if (!st.drag) return;
    const bool moved = d.delta != Vector2(0, 0);
    if (!d.dragging) {
        // Measured in a straight line from the press point, not along the path: with a threshold
        // of 10, a press at (100, 100) becomes a drag at (106, 108).
        const bool far = glm::length(d.position - d.pressPosition) >= dragThreshold;
        if (!(far || (!d.useDragThreshold && moved))) return;
        if (st.press && st.press.get() != st.drag.get()) {
            // The drag belongs to something else (a scroll view under a button): the press ends unclicked.
            UiDispatch::Send<IPointerUpHandler>(st.press.get(), [&](auto& h) { h.OnPointerUp(d); });
            st.press = nullptr;
            d.pointerPress = nullptr;
        }
        // Once a drag has begun, lifting the pointer no longer clicks, even back over the same
        // object.
        d.eligibleForClick = false;
        d.dragging = true;
        UiDispatch::Send<IBeginDragHandler>(st.drag.get(), [&](auto& h) { h.OnBeginDrag(d); });
    }
    // The drag target is tested again because OnBeginDrag may have called ReleasePointer(), which
    // clears it. The frame that starts a drag also delivers its movement here.
    if (moved && st.drag) UiDispatch::Send<IDragHandler>(st.drag.get(), [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& st, GameObject* hit) {
    PointerEventData& d = st.data;
    if (st.press) UiDispatch::Send<IPointerUpHandler>(st.press.get(), [&](auto& h) { h.OnPointerUp(d); });
    GameObject* click = UiDispatch::Find<IPointerClickHandler>(hit);
    // A click needs the same click handler under the press and the release, so sliding from a
    // button's label to its background still counts.
    if (d.eligibleForClick && st.click && st.click.get() == click)
        UiDispatch::Send<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(d); });
    if (d.dragging && st.drag)
        UiDispatch::Send<IEndDragHandler>(st.drag.get(), [&](auto& h) { h.OnEndDrag(d); });
    // Cleared only after the handlers have run, as they read these fields through the event data.
    // A second Release() then sends nothing.
    st.press = st.click = st.drag = nullptr;
    d.pointerPress = d.pointerDrag = nullptr;
    d.dragging = d.eligibleForClick = false;
}

void EventSystem::ReleasePointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // The hover and the map entry stay. A finger still down gets no more drag events until it
    // presses anew.
    it->second.data.eligibleForClick = false;
    Release(it->second, nullptr);
}

void EventSystem::ProcessScroll(Vector2 delta) {
    if (delta == Vector2(0, 0) || pointersBlocked_) return;
    // Id -1 is the mouse; the wheel goes to the first scroll handler from the object it hovers
    // upwards.
    auto it = pointers_.find(-1);
    if (it == pointers_.end()) return;
    GameObject* target = UiDispatch::Find<IScrollHandler>(it->second.enter.get());
    it->second.data.scrollDelta = delta;
    if (target) UiDispatch::Send<IScrollHandler>(target, [&](auto& h) { h.OnScroll(it->second.data); });
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (go == selected_.get()) return;
    GameObject* old = selected_.get();
    // Stored before the handlers are called, so they already read the new selection.
    selected_ = go;
    if (old) UiDispatch::Send<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    if (go) UiDispatch::Send<ISelectHandler>(go, [](auto& h) { h.OnSelect(); });
}

void EventSystem::Navigate(NavDirection direction) {
    auto* current = selected_ ? selected_->GetComponent<Selectable>() : nullptr;
    // Without a usable selection, the key only picks a starting point and does not move on from
    // it.
    if (!current || !current->isActiveAndEnabled()) {
        Selectable* first = firstSelected_ ? firstSelected_->GetComponent<Selectable>() : nullptr;
        if (!first || !first->IsInteractable()) first = Selectable::FirstOnScreen(&world_);
        if (first) SetSelectedGameObject(first->gameObject());
        return;
    }
    // Indexed by NavDirection, so the order must stay Up, Down, Left, Right; y points up.
    static constexpr Vector2 kDirs[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    if (Selectable* next = current->FindSelectable(kDirs[static_cast<int>(direction)]))
        SetSelectedGameObject(next->gameObject());
}

void EventSystem::Submit() {
    if (GameObject* go = selected_.get()) UiDispatch::Send<ISubmitHandler>(go, [](auto& h) { h.OnSubmit(); });
}

void EventSystem::Cancel() {
    if (GameObject* go = selected_.get()) UiDispatch::Send<ICancelHandler>(go, [](auto& h) { h.OnCancel(); });
    // Fires even when nothing is selected or a handler has already reacted, so a cancel that
    // closes a drop-down list also reaches these listeners.
    onCancel.Invoke();
}

void EventSystem::ProcessNavigation() {
    GameObject* sel = selected_.get();
    bool used = false;
    UiDispatch::Send<IUpdateSelectedHandler>(sel,
                                             [&](auto& h) { used = h.OnUpdateSelected(*input_) || used; });
    if (used || !sendNavigationEvents) return;
    const UiInput& in = *input_;
    if (in.KeyDown("Up") || in.ButtonDown(GamepadButton::DPadUp)) Navigate(NavDirection::Up);
    if (in.KeyDown("Down") || in.ButtonDown(GamepadButton::DPadDown)) Navigate(NavDirection::Down);
    if (in.KeyDown("Left") || in.ButtonDown(GamepadButton::DPadLeft)) Navigate(NavDirection::Left);
    if (in.KeyDown("Right") || in.ButtonDown(GamepadButton::DPadRight)) Navigate(NavDirection::Right);
    if (in.KeyDown("Return") || in.KeyDown("Keypad Enter") || in.ButtonDown(GamepadButton::A)) Submit();
    if (in.KeyDown("Escape") || in.ButtonDown(GamepadButton::B)) Cancel();
}

}  // namespace platform
