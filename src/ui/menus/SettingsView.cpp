/*
 * Shows and changes the music, sound and joystick settings, and leads to the options screen and
 * the clearing of stored data. Awake wires each switch button to a handler with a fixed value; the
 * handler stores the choice and moves the highlight. SetView reads the stored state back into the
 * highlights, both when the screen opens and after a joystick change.
 */
#include "ui/menus/SettingsView.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/runner/StopSignal.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "services/SoundManager.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/menus/OptionsView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

using platform::GameObject;
using platform::Ref;

namespace {
// Lights exactly one of the pair when both are present; a missing object is skipped.
void ShowOne(const Ref<GameObject>& yes, const Ref<GameObject>& no, bool first) {
    if (yes) yes->SetActive(first);
    if (no) no->SetActive(!first);
}
}  // namespace

void SettingsView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("goMusicOn", goMusicOn);
    v("goMusicOff", goMusicOff);
    v("goSoundOn", goSoundOn);
    v("goSoundOff", goSoundOff);
    v("goJoystickStatic", goJoystickStatic);
    v("goJoystickDynamic", goJoystickDynamic);
    v("goEditStaticJoystick", goEditStaticJoystick);
    v("buttonClearData", buttonClearData);
}

// The handler is added to the button on the highlight's parent. A missing highlight, parent or
// button is logged and leaves only that switch without a handler.
template <class F> void SettingsView::Wire(const Ref<GameObject>& highlight, F action) {
    platform::Transform* parent = highlight ? highlight->transform()->parent() : nullptr;
    auto* button = parent ? parent->gameObject()->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        platform::Log::Error("SettingsView : a switch highlight is not on a button");
        return;
    }
    button->onClick.AddListener(action);
}

void SettingsView::Awake() {
    Wire(goMusicOn, [this] { OnMusicClick(true); });
    Wire(goMusicOff, [this] { OnMusicClick(false); });
    Wire(goSoundOn, [this] { OnSoundClick(true); });
    Wire(goSoundOff, [this] { OnSoundClick(false); });
    Wire(goJoystickStatic, [this] { OnJoystickChange(true); });
    Wire(goJoystickDynamic, [this] { OnJoystickChange(false); });
}

void SettingsView::Show() {
    // Set before the view is shown, so it opens with the highlights already matching the stored
    // state.
    SetView();
    BaseView::Show();
    BackButtonStack::Push(this, [this] { OnClose(); });
    if (auto* events = platform::EventSystem::Current(); events && goMusicOn)
        events->SetSelectedGameObject(goMusicOn->transform()->parent()->gameObject());
}

void SettingsView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void SettingsView::SetView() {
    ShowOne(goMusicOn, goMusicOff, SoundManager::IsMusicOn());
    ShowOne(goSoundOn, goSoundOff, SoundManager::IsSoundOn());
    // Without a data manager the dynamic joystick is shown as the current choice.
    const bool isStatic = DataManager::_instance && DataManager::_instance->playerData.joystickData.isStatic;
    ShowOne(goJoystickStatic, goJoystickDynamic, isStatic);
    if (goEditStaticJoystick) goEditStaticJoystick->SetActive(false);
    // Raised on each call, so listeners hear of the joystick setting when the screen opens as well
    // as after a change.
    EventManager::RaiseOnJoystickChange();
    if (buttonClearData) buttonClearData->SetActive(!Constants::isProductionBuild);
}

void SettingsView::OnMusicClick(bool isOn) {
    // The choice is stored and shown even without a SoundManager instance; only the call that
    // applies it needs one.
    SoundManager::SetIsMusicOn(isOn);
    ShowOne(goMusicOn, goMusicOff, isOn);
    if (SoundManager::Instance) SoundManager::Instance->SetMusic();
}

void SettingsView::OnSoundClick(bool isOn) {
    SoundManager::SetIsSoundOn(isOn);
    ShowOne(goSoundOn, goSoundOff, isOn);
    if (SoundManager::Instance) SoundManager::Instance->SetSound();
}

void SettingsView::OnJoystickChange(bool isStatic) {
    if (!DataManager::_instance) return;
    // Written and saved before SetView, because SetView reads this field again and raises the
    // joystick event; the other way round, listeners would find the old value.
    DataManager::_instance->playerData.joystickData.isStatic = isStatic;
    DataManager::_instance->SavePlayerData();
    SetView();
}

void SettingsView::OnStaticJoystickEditClick() {}

void SettingsView::OnOptionsButtonClick() {
    if (auto* options = GlobalUIManager::Find<OptionsView>())
        options->Show();
    else
        platform::Log::Error("SettingsView : no OptionsView to open");
}

void SettingsView::OnClose() {
    Hide();
}

// Deletes nothing by itself: the clearing is in the callback given to the confirmation view. If
// that view cannot be found, the data stays as it is.
void SettingsView::ClearData() {
    auto* question = GlobalUIManager::Find<ConfirmationView>();
    if (!question) {
        platform::Log::Error("SettingsView : no ConfirmationView to ask before clearing the data");
        return;
    }
    question->Show(
        Constants::MSG_CLEAR_DATA,
        [] {
            // Nothing saves on the way out, so the store stays empty for the next start.
            platform::PlayerPrefs::DeleteAll();
            // Saved before the stop is requested, so the deletion is handed to the store while the
            // program is still running.
            platform::PlayerPrefs::Save();
            platform::StopSignal::Request();
        },
        nullptr);
}
