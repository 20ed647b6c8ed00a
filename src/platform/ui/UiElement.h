#pragma once
#include "platform/ui/UiRect.h"

namespace platform {

class Component;
class IUiDrawable;
class RectTransform;

// One drawable of a canvas as collected for a frame, with what its ancestors impose on it.
struct UiElement {
    IUiDrawable* drawable = nullptr;
    Component* component = nullptr;
    RectTransform* rect = nullptr;
    float alpha = 1;             // product of the canvas groups above
    bool blocksRaycasts = true;  // false when a canvas group above lets pointers through
    bool interactable = true;    // false when a canvas group above is not interactable
    bool clipped = false;
    UiRect clip;  // screen pixels, when clipped
};

}  // namespace platform
