#pragma once
// The kind each level is authored as, from the zone table the level generator reads
// (tools/level_table.json): a number in a zone's "rescueLevels" or "defenceLevels", else elimination.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/GameEnums.h"

namespace zintra_test {

inline GameplayType AuthoredLevelKind(std::size_t zone, std::size_t levelIndex) {
    static const nlohmann::json table = [] {
        std::ifstream in(std::filesystem::path(ZINTRA_SOURCE_ASSETS).parent_path() / "tools" /
                         "level_table.json");
        return nlohmann::json::parse(in);
    }();
    const nlohmann::json& row = table.at("zones").at(zone);
    const int number = static_cast<int>(levelIndex) + 1;
    auto lists = [&](const char* key) {
        if (!row.contains(key)) return false;
        const auto& list = row.at(key);
        return std::find(list.begin(), list.end(), number) != list.end();
    };
    if (lists("rescueLevels")) return GameplayType::Rescue;
    if (lists("defenceLevels")) return GameplayType::DefenceStructure;
    return GameplayType::Elimination;
}

}  // namespace zintra_test
