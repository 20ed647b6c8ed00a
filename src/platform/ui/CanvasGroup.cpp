/*
 * Reports the group's four settings to a field visitor under fixed names, after the base
 * component's own fields.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/FieldVisitor.h"

namespace platform {

void CanvasGroup::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace platform
