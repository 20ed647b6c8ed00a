#pragma once
#include "platform/core/Math.h"

namespace platform {

class GameObject;
class EventSystem;

// What a handler learns about one pointer (the mouse is id -1, fingers 0, 1, 2 ...). Positions in
// screen pixels, upper-left origin.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object that takes the drag
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a drag handler may start dragging at once (joysticks)
    EventSystem* eventSystem = nullptr;
};

}  // namespace platform
