#pragma once
#include <vector>

#include "platform/core/PersistentCall.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Raises onClick when clicked (pointer, script or controller submit) while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZINTRA_COMPONENT(Button)
public:
    UiEvent<> onClick;
    // Calls configured in the scene or template ("onClick"), run after the code's listeners.
    std::vector<PersistentCall> onClickCalls;

    void Fields(FieldVisitor& v) override;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    // Clicks it from code (does nothing when not interactable).
    void Press();
};

}  // namespace platform
