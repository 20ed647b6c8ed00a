/*
 * Owns the player's progress in memory, moves it to and from the preferences, and answers
 * questions about it using the game and level tables. Awake loads the stored text, and a record
 * that is unreadable or needs mending is first copied to a backup key, because the next save
 * overwrites the original. Later calls change playerData directly; some save at once, while
 * OnLevelComplete leaves that to its caller. Most zone queries need levelData to be set.
 */
#include "core/DataManager.h"

#include <algorithm>

#include "core/PlayerDataCheck.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/RecordJson.h"
#include "platform/core/FieldProbe.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/services/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;

DataManager* DataManager::_instance = nullptr;

void DataManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("gameData", gameData);
    v("levelData", levelData);
    v("playerData", playerData);
}

// Needs gameData to be set already whenever no readable record exists, because the default record
// is built from it.
void DataManager::Awake() {
    platform::ClaimInstance(_instance, this);
    LoadPlayerData();
}

void DataManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

void DataManager::LoadPlayerData() {
    std::string text = PlayerPrefs::GetString("PDATA", "");
    // An empty string means either no record or one stored under another type; the second lookup
    // tells the two apart.
    if (text.empty()) text = RescueUntypedRecord();
    if (text.empty()) {
        playerData = PlayerData::GetDefaultPlayerData(*gameData);
        return;
    }
    // Parsing goes into a local, so a failure halfway through leaves playerData untouched.
    PlayerData read;
    std::vector<std::string> repairs;
    try {
        platform::FromJsonText(text, read, "PDATA", &repairs);
    } catch (const platform::AssetError& e) {
        // A record we cannot read must not keep the game from starting; keep the text for rescue.
        const std::string key = KeepStoredRecord(text);
        Log::Error("DataManager : the saved progress could not be read (", e.what(), "); it is kept under \"",
                   key, "\" and a new record is used");
        playerData = PlayerData::GetDefaultPlayerData(*gameData);
        return;
    }
    // A record that does not fit the tables is mended rather than dropped; the original stays for rescue.
    const std::vector<std::string> fitted = PlayerDataCheck(gameData.get(), levelData.get()).Repair(read);
    // Repairs noted by the parser and those made by the check are gathered in one list, so a
    // record mended by both is backed up and reported once.
    repairs.insert(repairs.end(), fitted.begin(), fitted.end());
    if (!repairs.empty()) {
        std::string changes;
        for (const auto& r : repairs) changes += (changes.empty() ? "" : "; ") + r;
        const std::string key = KeepStoredRecord(text);
        Log::Warn("DataManager : the saved progress did not fit the game (", changes,
                  "); the original is kept under \"", key, "\" and the mended record is used");
    }
    playerData = std::move(read);
}

std::string DataManager::RescueUntypedRecord() {
    // Held as a number, as bytes or under another type (edited by hand, or by another tool): the
    // typed getter passes over it, and the next save would replace it unseen.
    std::optional<std::string> stored = PlayerPrefs::GetStoredText("PDATA");
    // An empty result sends LoadPlayerData on to the default record.
    if (!stored || stored->empty()) return "";
    const std::string key = KeepStoredRecord(*stored);
    Log::Error("DataManager : the saved progress is not stored as text; it is kept under \"", key,
               "\" and read as text");
    return std::move(*stored);
}

std::string DataManager::KeepStoredRecord(const std::string& text) {
    std::string key = kBackupKey;
    // Looks for a free key or one that already holds this same text, so loading the same bad
    // record again does not pile up copies. With two different records kept, a third goes under
    // the suffix "_3".
    for (int n = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != text; ++n)
        key = std::string(kBackupKey) + "_" + std::to_string(n);
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::Save();
    return key;
}

void DataManager::SavePlayerData() {
    // The whole record is written each time, replacing the previous text.
    PlayerPrefs::SetString("PDATA", platform::ToJsonText(playerData));
    PlayerPrefs::Save();
}

void DataManager::AddCoins(int coins, bool isRaiseEvent) {
    playerData.AddCoins(coins, isRaiseEvent);
    SavePlayerData();
}

void DataManager::ClearData() {
    // This removes the kept backups and every other preference too, but leaves playerData in
    // memory as it is.
    PlayerPrefs::DeleteAll();
}

const ZoneDataConfig& DataManager::CurrentZone() const {
    // Requires levelData and a zone inside the table; at() throws for an index outside it.
    return levelData->_zoneDataConfigs.at(playerData.zone);
}

int DataManager::ZoneCount() const {
    return static_cast<int>(levelData->_zoneDataConfigs.size());
}

int DataManager::CurrentZoneLevelCount() const {
    return levelData ? levelData->LevelCount(playerData.zone) : 0;
}

float DataManager::GetCurrentZoneProgress() const {
    const int levels = CurrentZoneLevelCount();
    if (levels == 0) return 0;  // a zone still without levels has no progress to show
    // The division is on integers, so the result is a whole percentage from 0 to 100: level 1 of 3
    // gives 33.
    return static_cast<float>(playerData.level * 100 / levels);
}

GameplayType DataManager::GetCurrentLevelType() const {
    const auto& levels = CurrentZone()._levelDataConfigs;
    // The level can lie one past the end once the last zone is won, so it is checked before
    // indexing.
    if (playerData.level < 0 || playerData.level >= static_cast<int>(levels.size()))
        return GameplayType::None;
    const platform::TemplateRef& level = levels[playerData.level].prefebLevel;
    if (!level) return GameplayType::None;
    // The type is read from the template's prototype, so the level need not be created to learn
    // it.
    const auto kind = platform::ReadEnumField(level->prototype(), "gameplayType");
    return kind ? static_cast<GameplayType>(*kind) : GameplayType::None;
}

const std::string& DataManager::GetCurrentZoneMiimapTexture() const {
    return CurrentZone().minimapTexture;
}

platform::Vector2 DataManager::GetCurrentZoneMiimapTextureSize() const {
    return CurrentZone().miniMapTextureSize;
}

void DataManager::OnLevelComplete() {
    playerData.level += 1;
    // Without the level table there is no zone to move on to; the level count is all there is.
    if (!levelData || playerData.level < CurrentZoneLevelCount()) return;
    // In a zone of 5 levels, finishing level index 4 makes the level 5, which moves on to level 0
    // of the next zone. In the last zone it stays at 5, which IsAllLevelCompleted recognises.
    if (playerData.zone < ZoneCount() - 1) {
        playerData.level = 0;
        playerData.zone += 1;
    }
    // Otherwise the last zone is won: the record stays there, one past its last level.
}

bool DataManager::IsAllLevelCompleted() const {
    return playerData.zone == ZoneCount() - 1 && playerData.level >= CurrentZoneLevelCount();
}

void DataManager::CheckForWeaponUnlock() {
    const auto& configs = Weapons()._weaponDataConfigs;
    // Configs and saved entries are paired by index, so the shorter list sets the limit and the
    // order of both must agree.
    const std::size_t n = std::min(configs.size(), playerData.weapons.size());
    for (std::size_t i = 0; i < n; ++i) {
        PlayerWeaponData& entry = playerData.weapons[i];
        const WeaponDataConfig& config = configs[i];
        // For an unlock at zone 2, level 3, a player in zone 3 qualifies at any level, but one in
        // zone 2 only from level 3. Availability is never withdrawn here.
        if (!entry.isAvailable && config.unlockZone < playerData.zone)
            entry.isAvailable = true;
        else if (playerData.zone == config.unlockZone && playerData.level >= config.unlockLevel)
            entry.isAvailable = true;
    }
    SavePlayerData();
}

void DataManager::CheckForExtraWeaponUnlock() {
    const auto& configs = ExtraWeapons()._weaponDataConfigs;
    const std::size_t n = std::min(configs.size(), playerData.extraWeapons.size());
    for (std::size_t i = 0; i < n; ++i) {
        PlayerExtraWeaponData& entry = playerData.extraWeapons[i];
        const ExtraWeaponDataConfig& config = configs[i];
        const bool passed = !entry.isAvailable && config.unlockZone < playerData.zone;
        // Unlike the test for a passed zone, this also holds for entries already available, so a
        // free item in its own zone still becomes owned.
        const bool reached = playerData.zone == config.unlockZone && playerData.level >= config.unlockLevel;
        if (!passed && !reached) continue;
        entry.isAvailable = true;
        if (config.unlockPrice == 0) entry.isUnlocked = true;  // free items are owned once reached
    }
    SavePlayerData();
}

bool DataManager::IsAnyWeaponAvailable(bool isForWeaponsOnly) const {
    // Available but not unlocked means the player may obtain the item and does not own it yet.
    if (isForWeaponsOnly)
        return std::any_of(playerData.weapons.begin(), playerData.weapons.end(),
                           [](const PlayerWeaponData& w) { return w.isAvailable && !w.isUnlocked; });
    return std::any_of(playerData.extraWeapons.begin(), playerData.extraWeapons.end(),
                       [](const PlayerExtraWeaponData& w) { return w.isAvailable && !w.isUnlocked; });
}

bool DataManager::IsAnyWeaponAmmoLow(bool isForWeaponsOnly) const {
    // Extra weapons count as low only at zero, whereas guns are low below one full clip: 29
    // bullets with a clip of 30 is low, 30 is not.
    if (!isForWeaponsOnly)
        return std::any_of(playerData.extraWeapons.begin(), playerData.extraWeapons.end(),
                           [](const PlayerExtraWeaponData& w) { return w.isUnlocked && w.count == 0; });
    const auto& configs = Weapons()._weaponDataConfigs;
    const std::size_t n = std::min(configs.size(), playerData.weapons.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PlayerWeaponData& w = playerData.weapons[i];
        // A gun that never runs dry has no ammunition to run low on.
        if (w.isUnlocked && !configs[i].isAmmoInfinite && w.bullets < configs[i].weaponBulletClipCapacity)
            return true;
    }
    return false;
}

std::vector<PlayerWeaponData*> DataManager::GetCurrentUnlockWeaponsList() {
    std::vector<PlayerWeaponData*> owned;
    // Starts at 1, so the first weapon is never listed. The pointers lead into playerData.weapons
    // and become invalid when that vector is resized or the record is replaced.
    for (std::size_t i = 1; i < playerData.weapons.size(); ++i)
        if (playerData.weapons[i].isUnlocked) owned.push_back(&playerData.weapons[i]);
    return owned;
}
