/*
 * Keeps isOn, the graphic and an optional group in step. Clicks and submits pass through Flip and,
 * like changes from code, end in Set, which stores the value, tells the group, updates the graphic
 * and then raises the event. Enabling joins the group and disabling leaves it.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("isOn", isOn);
    v("graphic", graphic);
    v("group", group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    // Fields set after the component was added (templates, tests) take effect here.
    if (ToggleGroup* g = group.get()) {
        g->RegisterToggle(this);
        if (isOn) g->NotifyToggleOn(this, false);
        g->EnsureValidState();
    }
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.get()) old->UnregisterToggle(this);
    group = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn) g->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    // The group calls Set(false) on the other toggles, which does not reach the group again. With
    // notify, their listeners run before this toggle's own.
    if (ToggleGroup* g = group.get(); g && on && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = group.get();
    // Applies to clicks and submits; SetIsOn(false) from code does not pass this check.
    if (isOn && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}
void Toggle::OnSubmit() {
    Flip();
}

}  // namespace platform
