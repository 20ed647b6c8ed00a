#pragma once
#include "platform/core/Component.h"

namespace platform {

// Fades and gates a whole subtree: alpha multiplies down the tree, interactable false disables
// every selectable below, blocksRaycasts false lets pointers pass through to what is behind.
class CanvasGroup final : public Component {
    ZINTRA_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;
};

}  // namespace platform
