/*
 * Holds the setup and current state of a wheel sector; Init must run before selection, since it
 * decides between locked and unlocked.
 */
#pragma once
// One sector of the weapon wheel: a weapon's picture, its state colour and its ammunition text.
#include <string>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class WeaponWheelItemView : public platform::Component {
    ZINTRA_COMPONENT(WeaponWheelItemView)
public:
    // Decides which type below counts: extraWeaponType when true, weaponType when false.
    bool isThrowable = false;
    WeaponType weaponType = WeaponType::Pistol;
    ExtraWeaponType extraWeaponType = ExtraWeaponType::Grenade;
    platform::Ref<platform::Image> imageBg;
    platform::Color colorUnlocked{0.22f, 0.26f, 0.30f, 0.85f};
    platform::Color colorSelected{0.95f, 0.62f, 0.12f, 0.95f};
    platform::Color colorLocked{0.10f, 0.10f, 0.12f, 0.75f};
    platform::Ref<platform::Image> imageItem;
    std::string spriteLocked;
    std::string spriteUnlocked;
    platform::Ref<platform::GameObject> objectBulletsCount;
    platform::Ref<platform::Text> textBulletsCount;
    // Starts locked until Init has looked up ownership.
    WeaponWheelItemState state = WeaponWheelItemState::Locked;

    // `s` is the ammunition text; an empty one hides the count.
    void Init(const std::string& s);
    void SelectMe();
    void UnselectMe();
    // Repaints the background from `state`; call it after changing that field directly.
    void SetView();

    void Fields(platform::FieldVisitor& v) override;

private:
    bool IsOwned() const;
};
