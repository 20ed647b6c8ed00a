#pragma once
// Builds the character's weapons for the scene: one live weapon per gun record and one throwable
// per grenade record, all hidden until the character picks one.
#include <vector>

#include "core/ExtraWeaponData.h"
#include "core/WeaponData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Component.h"

class Player;

namespace Zintra::Weapon {

class WeaponBase;
class WeaponThrowable;

class WeaponsManager : public platform::Component {
    ZINTRA_COMPONENT(WeaponsManager)
public:
    static inline WeaponsManager* _instance = nullptr;

    // Taken from the data manager's game data on creation; may also be configured directly.
    platform::ConfigRef<WeaponData> _weaponData;
    platform::ConfigRef<ExtraWeaponData> _extraWeaponData;

    std::vector<WeaponBase*> GenerateAllWeapons(Player* player, bool isRestArea);
    std::vector<WeaponThrowable*> GenerateAllThrowableWeapons(Player* player, bool isRestArea);

    // The same, under any character: weapons go to `character` at the point's position.
    std::vector<WeaponBase*> GenerateWeaponsFor(platform::Transform* character,
                                                platform::Transform* gunParent, bool isRestArea);
    std::vector<WeaponThrowable*> GenerateThrowablesFor(platform::Transform* character,
                                                        platform::Transform* grenadeParent, bool isRestArea);

    const WeaponData* Weapons() const;
    const ExtraWeaponData* ExtraWeapons() const;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zintra::Weapon
