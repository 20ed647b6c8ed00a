#pragma once
// The settings: music and sound switches (kept by the sound manager), the fixed or floating
// joysticks (kept in the player record and handed to the HUD at once), the desktop options screen,
// and in development builds a button that clears every stored key. Each on/off pair is two
// buttons; the goXxx objects are their highlights, lit on the current choice.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class SettingsView : public BaseView {
    ZINTRA_COMPONENT(SettingsView)
public:
    platform::Ref<platform::GameObject> goMusicOn;
    platform::Ref<platform::GameObject> goMusicOff;
    platform::Ref<platform::GameObject> goSoundOn;
    platform::Ref<platform::GameObject> goSoundOff;
    platform::Ref<platform::GameObject> goJoystickStatic;
    platform::Ref<platform::GameObject> goJoystickDynamic;
    platform::Ref<platform::GameObject> goEditStaticJoystick;
    platform::Ref<platform::GameObject> buttonClearData;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    void OnMusicClick(bool isOn);
    void OnSoundClick(bool isOn);
    void OnJoystickChange(bool isStatic);
    void OnStaticJoystickEditClick();
    void OnOptionsButtonClick();
    void OnClose();
    void ClearData();

private:
    void SetView();
    // The button a highlight sits on calls `action` when clicked.
    template <class F> void Wire(const platform::Ref<platform::GameObject>& highlight, F action);
};
