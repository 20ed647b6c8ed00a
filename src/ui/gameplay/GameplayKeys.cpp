/*
 * Polls the bound keys each frame and turns them into presses of the HUD's buttons. Update first
 * takes over the player's keys if the options' revision has moved, then uses the top of the
 * back-button stack to decide who gets the input: the weapon wheel, the HUD or nobody. Gun steps
 * press no button; GunStep folds keys and mouse wheel into one step that goes straight to the HUD.
 */
#include "ui/gameplay/GameplayKeys.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/DesktopOptions.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GameplayUIManager.h"

namespace {
void Press(const KeyBinding& binding) {
    if (binding.button) binding.button->Press();
}

// Needed for gun stepping, which calls the HUD directly and so has to check for itself that the
// change-gun button could be clicked.
bool Usable(const platform::Ref<platform::Button>& button) {
    return button && button->isActiveAndEnabled() && button->IsInteractable();
}
}  // namespace

void GameplayKeys::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("hud", hud);
    v("reload", reload);
    v("grenade", grenade);
    v("healthKit", healthKit);
    v("weaponWheel", weaponWheel);
    v("pause", pause);
    v("nextGun", nextGun);
    v("previousGun", previousGun);
    v("mouseWheelChangesGun", mouseWheelChangesGun);
}

void GameplayKeys::Awake() {
    if (!hud) hud = GetComponent<GameplayView>();
    // Checks the names the bindings hold at this point; the player's own keys are put in later,
    // from Update.
    for (const KeyBinding* b : {&reload, &grenade, &healthKit, &weaponWheel, &pause, &nextGun, &previousGun})
        for (const std::string& name : b->UnknownNames())
            platform::Log::Error("GameplayKeys : '", name, "' is no key or controller button");
}

void GameplayKeys::TakePlayerKeys() {
    seenRevision_ = DesktopOptions::revision;
    const KeyBindingOptions& keys = DesktopOptions::Current().keys;
    const std::pair<KeyBinding*, const std::string*> rows[] = {
        {&reload, &keys.reload},           {&grenade, &keys.grenade}, {&healthKit, &keys.healthKit},
        {&weaponWheel, &keys.weaponWheel}, {&pause, &keys.pause},     {&nextGun, &keys.nextGun},
        {&previousGun, &keys.previousGun}};
    // Replaces each key list with the player's single key; nothing is added to the earlier list.
    for (const auto& [binding, key] : rows) binding->keys = {*key};
    // The buttons' captions name their keys.
    for (const auto& [binding, key] : rows) {
        if (!binding->button) continue;
        auto* caption = binding->button->transform()->Find("KeyCaption");
        auto* text = caption ? caption->gameObject()->GetComponent<platform::Text>() : nullptr;
        if (!text) continue;
        std::string shown;
        // With pause on P the caption reads "Esc/P".
        if (binding == &pause) shown = "Esc/";  // Escape pauses as the screens' back key
        shown += *key;
        // The wheel's caption carries the gun keys too, previous before next: Tab with Q and E
        // gives "Tab  Q/E".
        if (binding == &weaponWheel) {
            shown += "  ";
            shown += keys.previousGun;
            shown += "/";
            shown += keys.nextGun;
        }
        text->text = shown;
    }
}

void GameplayKeys::OnApplicationFocus(bool focused) {
    if (focused || !DesktopOptions::Current().gameplay.pauseWhenUnfocused) return;
    // With the pause view or another screen on top, losing the focus presses nothing, so the pause
    // is not opened a second time.
    if (!hud || !hud->IsActive() || BackButtonStack::Top() != hud.get()) return;
    Press(pause);
}

void GameplayKeys::Update() {
    // Done before the HUD test, so changed keys and captions are taken over even while the HUD is
    // not active.
    if (seenRevision_ != DesktopOptions::revision) TakePlayerKeys();
    if (!hud || !hud->IsActive()) return;
    const void* top = BackButtonStack::Top();
    auto* wheel = GameplayUIManager::Find<WeaponWheelView>();
    // The null test matters: with an empty stack and no wheel both pointers would be null and
    // compare equal.
    if (wheel && top == wheel) {
        if (weaponWheel.Pressed()) wheel->OnCloseButtonClick();
        return;
    }
    if (top != hud.get()) return;  // a screen over the HUD takes the keys
    if (reload.Pressed()) Press(reload);
    if (grenade.Pressed()) Press(grenade);
    if (healthKit.Pressed()) Press(healthKit);
    if (const int step = GunStep(); step != 0 && Usable(weaponWheel.button)) hud->ChangeGunBy(step);
    if (weaponWheel.Pressed()) Press(weaponWheel);
    if (pause.Pressed()) Press(pause);
}

// Opposite inputs in one frame cancel out: the next-gun key with the wheel turned up gives 0, and
// no gun changes.
int GameplayKeys::GunStep() const {
    int step = 0;
    if (nextGun.Pressed()) ++step;
    if (previousGun.Pressed()) --step;
    if (mouseWheelChangesGun) {
        const float scroll = platform::Input::mouseScrollDelta().y;
        if (scroll < 0) ++step;
        if (scroll > 0) --step;
    }
    return std::clamp(step, -1, 1);  // a key and the wheel together still move one gun
}
