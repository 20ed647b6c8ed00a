#include "core/PlayerDataCheck.h"

#include <algorithm>
#include <climits>

#include "core/GameData.h"
#include "core/LevelData.h"

namespace {

// Rebuilds `stored` to one entry per entry of `fresh` (the default list, in configuration order):
// entry i is the stored entry i when its type matches, else the first stored entry of that type,
// else the default. Stored entries of no configured type, and repeats, are dropped.
template <class Entry>
void Align(std::vector<Entry>& stored, const std::vector<Entry>& fresh, const char* name,
           std::vector<std::string>& changes) {
    std::vector<Entry> aligned;
    std::vector<bool> used(stored.size(), false);
    int added = 0, moved = 0;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const auto sameType = [&](const Entry& e) { return e.type == fresh[i].type; };
        std::size_t from = stored.size();
        if (i < stored.size() && sameType(stored[i]))
            from = i;
        else
            from = std::find_if(stored.begin(), stored.end(), sameType) - stored.begin();
        if (from == stored.size()) {
            aligned.push_back(fresh[i]);
            ++added;
            continue;
        }
        if (from != i) ++moved;
        used[from] = true;
        aligned.push_back(stored[from]);
    }
    const auto dropped = std::count(used.begin(), used.end(), false);
    if (added == 0 && moved == 0 && dropped == 0) return;
    changes.push_back(std::string(name) + ": " + std::to_string(stored.size()) +
                      " stored entries fitted to the " + std::to_string(fresh.size()) + " configured (" +
                      std::to_string(added) + " added, " + std::to_string(moved) + " moved to their place, " +
                      std::to_string(dropped) + " dropped)");
    stored = std::move(aligned);
}

void Clamp(int& value, int low, int high, const char* name, std::vector<std::string>& changes) {
    const int fitted = std::clamp(value, low, high);
    if (fitted == value) return;
    changes.push_back(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                      ".." + std::to_string(high) + "; set to " + std::to_string(fitted));
    value = fitted;
}

}  // namespace

PlayerDataCheck::PlayerDataCheck(const GameData* gameData, const LevelData* levelData)
    : gameData_(gameData), levelData_(levelData) {}

std::vector<std::string> PlayerDataCheck::Repair(PlayerData& record) const {
    std::vector<std::string> changes;
    RepairProgress(record, changes);
    // Spending checks the balance first, so only a damaged record holds a negative one.
    Clamp(record.coin, 0, INT_MAX, "coin", changes);
    if (!gameData_ || !gameData_->weaponData || !gameData_->extraWeaponData) return changes;
    const PlayerData fresh = PlayerData::GetDefaultPlayerData(*gameData_);
    Align(record.weapons, fresh.weapons, "weapons", changes);
    Align(record.extraWeapons, fresh.extraWeapons, "extraWeapons", changes);
    RepairLastSelectedWeapon(record, changes);
    return changes;
}

void PlayerDataCheck::RepairProgress(PlayerData& record, std::vector<std::string>& changes) const {
    const int zoneCount = levelData_ ? static_cast<int>(levelData_->_zoneDataConfigs.size()) : 0;
    if (zoneCount <= 0) return;  // no zones to fit to
    const int lastZone = zoneCount - 1;
    Clamp(record.zone, 0, lastZone, "zone", changes);
    // One past the last level is the all-won state, which only the last zone reaches; elsewhere a
    // level beyond the zone's last is taken as that last level, so nothing is skipped.
    const int levels = levelData_->LevelCount(record.zone);
    Clamp(record.level, 0, std::max(0, record.zone == lastZone ? levels : levels - 1), "level", changes);
}

void PlayerDataCheck::RepairLastSelectedWeapon(PlayerData& record, std::vector<std::string>& changes) const {
    const PlayerWeaponData* chosen = record.GetPlayerWeaponData(record.lastSelectedWeapon);
    if (record.lastSelectedWeapon == WeaponType::Pistol || (chosen && chosen->isUnlocked)) return;
    changes.push_back("lastSelectedWeapon " + std::to_string(static_cast<int>(record.lastSelectedWeapon)) +
                      " is not an owned gun; set to the Pistol");
    record.lastSelectedWeapon = WeaponType::Pistol;
}
