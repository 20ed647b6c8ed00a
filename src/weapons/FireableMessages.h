#pragma once
// The hints a gun shows while fire is held, exactly as the player reads them.
#include "core/Constants.h"

namespace Zintra::Weapon {

struct FireableMessages {
    static constexpr const char* MSG_REALOD_GUN = "Reload the gun";
    static constexpr const char* MSG_LOW_ON_AMMO = "Low on ammo";
};

}  // namespace Zintra::Weapon
