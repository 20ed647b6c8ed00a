/*
 * Routes pointer clicks, submits and calls from code through Press, so one check of the button's
 * state covers them.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    InvokeAll(onClickCalls);
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("onClick", onClickCalls);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}
void Button::OnSubmit() {
    Press();
}

}  // namespace platform
