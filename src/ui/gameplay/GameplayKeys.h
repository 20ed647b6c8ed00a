#pragma once
// The keyboard's and a controller's way to the HUD's buttons during play. Each binding presses its
// button as a click would, so a key obeys the button's rules; the keys act only while no other
// screen is open over the HUD. Escape and a controller's B are the screens' back keys (they pause
// through the HUD's way back), so they are not bound here.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/gameplay/KeyBinding.h"

class GameplayView;

class GameplayKeys : public platform::Component {
    ZINTRA_COMPONENT(GameplayKeys)
public:
    platform::Ref<GameplayView> hud;  // the HUD on the same object when not set
    KeyBinding reload;
    KeyBinding grenade;
    KeyBinding healthKit;
    KeyBinding weaponWheel;  // its button is the change-gun button; pressed again it closes the wheel
    KeyBinding pause;
    // The gun after or before the one in hand, among the unlocked ones; they work while the
    // change-gun button does.
    KeyBinding nextGun;
    KeyBinding previousGun;
    bool mouseWheelChangesGun = true;  // down: the next gun, up: the one before

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // Leaving the window mid-fight pauses, as the pause button does (unless the player turned it off).
    void OnApplicationFocus(bool focused) override;

private:
    // The player's keys from the options over the template's, again after each change.
    void TakePlayerKeys();
    int seenRevision_ = -1;
    // +1, -1 or 0 from this frame's gun keys and mouse wheel.
    int GunStep() const;
};
