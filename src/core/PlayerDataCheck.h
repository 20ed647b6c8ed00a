#pragma once
// Fits a stored player record to the tables it is played with. A record written for other tables,
// or edited by hand, must still start the game: whatever points outside the tables is clamped, and
// the lists are rebuilt to one entry per configured gun and item, keeping every stored entry that
// names one of them.
#include <string>
#include <vector>

#include "core/PlayerData.h"

struct GameData;
struct LevelData;

class PlayerDataCheck {
public:
    // Without tables (null, or a table not loaded) the lists and the gun are left alone; without
    // zones, the progress.
    PlayerDataCheck(const GameData* gameData, const LevelData* levelData);

    // Repairs `record` in place; returns a description of each change (empty when it fitted).
    std::vector<std::string> Repair(PlayerData& record) const;

private:
    void RepairProgress(PlayerData& record, std::vector<std::string>& changes) const;
    void RepairLastSelectedWeapon(PlayerData& record, std::vector<std::string>& changes) const;

    const GameData* gameData_;
    const LevelData* levelData_;
};
