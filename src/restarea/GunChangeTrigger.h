#pragma once
// A pad on the shooting range's floor that puts one particular weapon in hand.
#include "core/GameEnums.h"
#include "platform/core/Component.h"

class GunChangeTrigger : public platform::Component {
    ZINTRA_COMPONENT(GunChangeTrigger)
public:
    static constexpr float kMessageTime = 1;

    WeaponType weaponType = WeaponType::Pistol;

    void Fields(platform::FieldVisitor& v) override;
    void OnTriggerEnter(platform::Collider& other) override;
};
