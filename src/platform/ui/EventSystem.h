#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiInput.h"

namespace platform {

class World;
class GameObject;
class Canvas;
struct UiElement;

enum class NavDirection { Up, Down, Left, Right };

// Routes the mouse and every finger to the UI, once per frame in EarlyUpdate (add it after the
// window's event pump): refreshes the canvases' layout, finds the topmost raycast target under each
// pointer (highest canvas sortingOrder, then tree order, then sibling order) and delivers enter,
// exit, down, up, click, drag and scroll to the first handler from the hit object upwards. Each
// pointer keeps its own press and drag, so two fingers drive two widgets at once.
// Keys and the game controller move a selection between selectables: arrows / D-pad navigate,
// Enter / A submit, Escape / B cancel (onCancel is the game's back action).
class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world, std::unique_ptr<UiInput> input = nullptr);
    ~EventSystem() override;
    static EventSystem* Current();

    void EarlyUpdate() override;

    UiInput& input() { return *input_; }
    float dragThreshold = 10;  // pixels a press moves before it becomes a drag
    bool sendNavigationEvents = true;
    // While set (the inspector has the mouse), pointers reach no widget.
    void SetPointersBlocked(bool blocked) { pointersBlocked_ = blocked; }

    // Layout and drawables of every canvas, bottom canvas first (done in EarlyUpdate; call it after
    // changing the tree when raycasting in the same frame).
    void RebuildCanvases();
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    GameObject* RaycastTop(Vector2 screenPoint) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }

    void Navigate(NavDirection direction);
    void Submit();
    void Cancel();
    UiEvent<> onCancel;
    // Each pointer pressed this frame, before the press is routed: a listener may show or hide
    // widgets (the touch-only sticks appear under the first finger), and the press meets the tree
    // as the listener left it.
    UiEvent<const Pointer&> onPointerPress;

    // Forgets a pointer's press and drag (ends the drag) as if it were lifted, with no click.
    void ReleasePointer(int pointerId);

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press, click, drag, enter;
        std::vector<Ref<GameObject>> hovered;
        bool seen = false;
    };
    void ProcessPointer(const Pointer& p);
    void UpdateHover(PointerState& st, GameObject* target);
    void Press(PointerState& st, GameObject* hit);
    void Move(PointerState& st);
    void Release(PointerState& st, GameObject* hit);
    void ProcessScroll(Vector2 delta);
    void ProcessNavigation();

    World& world_;
    std::unique_ptr<UiInput> input_;
    std::map<int, PointerState> pointers_;
    std::vector<Canvas*> canvases_;
    Ref<GameObject> selected_, firstSelected_;
    bool pointersBlocked_ = false;
};

}  // namespace platform
