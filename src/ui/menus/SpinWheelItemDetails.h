#pragma once
// One sector of the spin wheel: what it grants, how much, and its share of a draw.
#include "core/GameEnums.h"
#include "platform/core/FieldVisitor.h"

struct SpinWheelItemDetails {
    SpinWheelItemType spinWheelPrizeType = SpinWheelItemType::Coins;
    // The gun whose ammunition an Ammo sector grants.
    WeaponType weaponType = WeaponType::Pistol;
    // Cumulative upper bound of the sector's share of a 1..100 draw; 0 never wins.
    float prizeChance = 0;
    int prizeAmount = 0;

    void Fields(platform::FieldVisitor& v) {
        v("spinWheelPrizeType", spinWheelPrizeType);
        v("weaponType", weaponType);
        v("prizeChance", prizeChance);
        v("prizeAmount", prizeAmount);
    }
};
