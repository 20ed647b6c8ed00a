#pragma once
// Owns the one player record of the run: loads it at start, saves it under "PDATA" and answers
// questions about progress and the shop.
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/LevelData.h"
#include "core/PlayerData.h"
#include "platform/core/Component.h"

class DataManager : public platform::Component {
    ZINTRA_COMPONENT(DataManager)
public:
    static DataManager* _instance;

    // The key a stored record that could not be read, or had to be mended, is kept under, so
    // nothing is lost.
    static constexpr const char* kBackupKey = "PDATA_BACKUP";

    PlayerData playerData;
    platform::ConfigRef<GameData> gameData;
    platform::ConfigRef<LevelData> levelData;

    void LoadPlayerData();
    void SavePlayerData();
    // The record's coin change (the event when asked, then the balance), saved at once.
    void AddCoins(int coins, bool isRaiseEvent);
    void ClearData();

    float GetCurrentZoneProgress() const;
    // The kind of the current level, read from its template (None when it has no level).
    GameplayType GetCurrentLevelType() const;
    const std::string& GetCurrentZoneMiimapTexture() const;
    platform::Vector2 GetCurrentZoneMiimapTextureSize() const;
    const ZoneDataConfig& CurrentZone() const;
    int ZoneCount() const;
    // The levels of the player's zone, as the level configuration lists them (0 without it).
    int CurrentZoneLevelCount() const;

    void OnLevelComplete();
    bool IsAllLevelCompleted() const;
    void CheckForWeaponUnlock();
    void CheckForExtraWeaponUnlock();
    bool IsAnyWeaponAvailable(bool isForWeaponsOnly) const;
    bool IsAnyWeaponAmmoLow(bool isForWeaponsOnly) const;
    std::vector<PlayerWeaponData*> GetCurrentUnlockWeaponsList();

    const WeaponData& Weapons() const { return *gameData->weaponData; }
    const ExtraWeaponData& ExtraWeapons() const { return *gameData->extraWeaponData; }

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Keeps `text` under the backup key (or the next free "_2", "_3", ... unless it is already
    // there) and returns the key.
    static std::string KeepStoredRecord(const std::string& text);
    // The text of a "PDATA" stored as something other than text, kept under the backup key; empty
    // when there is none.
    static std::string RescueUntypedRecord();
};
