/*
 * Turns the player's weapon records and the configuration tables into weapon objects placed under
 * a character. Awake claims the shared instance and fills in tables that are still unset, so the
 * DataManager has to hold its game data by then unless the tables were configured directly. The
 * methods that take a Player only unpack its transform and hand point; the For variants do the
 * building and also need the DataManager for the number of records. Both log an error and return
 * an empty list when a table or the DataManager is absent.
 */
#include "weapons/WeaponsManager.h"

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponThrowable.h"

namespace Zintra::Weapon {

void WeaponsManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_weaponData", _weaponData);
    v("_extraWeaponData", _extraWeaponData);
}

// A table that is already set is kept. With _weaponData configured directly and _extraWeaponData
// unset, only the second is taken from the game data.
void WeaponsManager::Awake() {
    platform::ClaimInstance(_instance, this);
    if (DataManager::_instance && DataManager::_instance->gameData) {
        const GameData& data = *DataManager::_instance->gameData;
        if (!_weaponData && data.weaponData) _weaponData = data.weaponData;
        if (!_extraWeaponData && data.extraWeaponData) _extraWeaponData = data.extraWeaponData;
    }
}

void WeaponsManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

// The result is null while no table is set, so callers have to check it as GenerateWeaponsFor
// does.
const WeaponData* WeaponsManager::Weapons() const {
    return _weaponData.get();
}
const ExtraWeaponData* WeaponsManager::ExtraWeapons() const {
    return _extraWeaponData.get();
}

// A null player gives an empty list without a log entry. A player without a gunParent is accepted,
// and the guns are then placed at the player's own position.
std::vector<WeaponBase*> WeaponsManager::GenerateAllWeapons(Player* player, bool isRestArea) {
    if (!player) return {};
    return GenerateWeaponsFor(player->transform(), player->gunParent.get(), isRestArea);
}

std::vector<WeaponThrowable*> WeaponsManager::GenerateAllThrowableWeapons(Player* player, bool isRestArea) {
    if (!player) return {};
    return GenerateThrowablesFor(player->transform(), player->grenadeParent.get(), isRestArea);
}

// The character must not be null: its rotation is read for each gun built, and its position when
// there is no gunParent.
std::vector<WeaponBase*> WeaponsManager::GenerateWeaponsFor(platform::Transform* character,
                                                            platform::Transform* gunParent, bool isRestArea) {
    std::vector<WeaponBase*> list;
    const WeaponData* data = Weapons();
    if (!data || !DataManager::_instance) {
        platform::Log::Error("WeaponsManager : no weapon configuration or player record");
        return list;
    }
    // The number of records sets the number of guns, whether or not they are owned, as no
    // ownership flag is read here. With 7 configured guns, 5 records build 5 guns, while 9 records
    // build 7 and log an error at index 7.
    const std::size_t records = DataManager::_instance->playerData.weapons.size();
    const platform::Vector3 at = gunParent ? gunParent->position() : character->position();
    for (std::size_t i = 0; i < records; ++i) {
        // The record, the configuration and the hand share one index; a record beyond the
        // configuration has no gun to build.
        if (i >= data->_weaponDataConfigs.size()) {
            platform::Log::Error("WeaponsManager : player record ", i, " has no configured weapon");
            break;
        }
        // Index i supplies only the type, and the settings come from the entry GetConfig finds for
        // it. The two are the same entry as long as a type appears once in the table.
        const WeaponDataConfig* config = data->GetConfig(data->_weaponDataConfigs[i].weaponType);
        platform::GameObject* go = config ? platform::Instantiate(config->weaponPrefeb, character) : nullptr;
        auto* weapon = go ? go->GetComponent<WeaponBase>() : nullptr;
        if (!weapon) {
            platform::Log::Error("WeaponsManager : weapon ", i, " has no template with a weapon on it");
            // An instance without a WeaponBase would otherwise stay under the character with
            // nothing in the list pointing to it.
            if (go) platform::Destroy(go);
            break;  // the list must keep the configuration's indices
        }
        go->transform()->SetPositionAndRotation(at, character->rotation());
        weapon->InitializeWeapon(*config);
        if (isRestArea) weapon->SetRestAreaData();
        go->SetActive(false);
        list.push_back(weapon);
    }
    return list;
}

std::vector<WeaponThrowable*> WeaponsManager::GenerateThrowablesFor(platform::Transform* character,
                                                                    platform::Transform* grenadeParent,
                                                                    bool isRestArea) {
    std::vector<WeaponThrowable*> list;
    const ExtraWeaponData* data = ExtraWeapons();
    if (!data || !DataManager::_instance) {
        platform::Log::Error("WeaponsManager : no extra weapon configuration or player record");
        return list;
    }
    const std::size_t records = DataManager::_instance->playerData.extraWeapons.size();
    const platform::Vector3 at = grenadeParent ? grenadeParent->position() : character->position();
    // Records beyond the table end the loop without an error here, unlike in the gun loop.
    for (std::size_t i = 0; i < records && i < data->_weaponDataConfigs.size(); ++i) {
        const ExtraWeaponDataConfig* config = data->GetConfig(data->_weaponDataConfigs[i].extraWeaponType);
        // Other kinds of extra item have no object to throw, so positions in the returned list do
        // not match those in the table.
        if (!config || config->extraWeaponType != ExtraWeaponType::Grenade) continue;
        platform::GameObject* go = platform::Instantiate(config->_prefebWeaponThrowable, character);
        auto* throwable = go ? go->GetComponent<WeaponThrowable>() : nullptr;
        if (!throwable) {
            platform::Log::Error("WeaponsManager : the grenade has no template with a throwable on it");
            if (go) platform::Destroy(go);
            // Skipping one entry is enough, because this list does not have to keep the table's
            // indices.
            continue;
        }
        go->transform()->SetPositionAndRotation(at, character->rotation());
        throwable->InitializeWeapon(*config);
        if (isRestArea) throwable->SetRestAreaData();
        go->SetActive(false);
        list.push_back(throwable);
    }
    return list;
}

}  // namespace Zintra::Weapon
