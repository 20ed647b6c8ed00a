#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

// An on/off switch: a click flips isOn (in a group: turns it on and the others off), raises
// onValueChanged and shows its graphic (the check mark) only while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZINTRA_COMPONENT(Toggle)
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

private:
    void Set(bool on, bool notify);
    void Flip();
    void ShowGraphic();
};

}  // namespace platform
