// The real binary: the autoplay bot wins a rescue level of the first and of the last zone from a
// record there, and the stored record counts the rescued hostages among the player's allies.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>

#include "e2e/LevelRun.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

struct RescueLevel {
    const char* name;
    int zone;   // as the level list numbers them, from 1
    int level;  // likewise
};

// The hostages the level template holds.
int HostagesOf(const RescueLevel& r) {
    std::string path = ZINTRA_SOURCE_ASSETS;
    path += "/templates/levels/Zone_";
    path += std::to_string(r.zone);
    path += r.level < 10 ? "/Level_0" : "/Level_";
    path += std::to_string(r.level);
    path += ".json";
    const auto level = nlohmann::json::parse(ReadWhole(path));
    return static_cast<int>(level.at("components").at(0).at("_rescueObject").size());
}

void PrintTo(const RescueLevel& r, std::ostream* os) {
    *os << r.zone << "-" << r.level;
}

class RescueFlowTest : public ::testing::TestWithParam<RescueLevel> {};

TEST_P(RescueFlowTest, AutoplayLeadsEveryHostageHomeAndTheyJoinTheAllies) {
    const RescueLevel r = GetParam();
    TempDir dir;
    constexpr int kAlliesBefore = 1;
    PrepareStore(dir, r.zone - 1, r.level - 1, [](PlayerData& record) {
        record.extraWeapons[static_cast<int>(ExtraWeaponType::NpcCharacter)].count = kAlliesBefore;
    });
    std::string script = kToFirstLevel;
    script += "{\"click\": \"LevelItem_";
    script += std::to_string(r.zone);
    script += "_";
    script += std::to_string(r.level);
    script += "\"}\n";
    if (r.zone == 1 && r.level >= 4) script += kPastRecommendation;
    script += kUntilPlaying;
    script +=
        "{\"waitUntil\": [\"Canvas/LevelCompleteView/Panel/NextButton\", \"Canvas/ReviveView\"], "
        "\"timeout\": 600}\n{\"dump\": \"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    const auto& views = dump.at("activeViews");
    ASSERT_NE(std::find(views.begin(), views.end(), "LevelCompleteView"), views.end()) << "lost";
    const auto record = Record(dump);
    EXPECT_EQ(record.at("level"), r.level) << "the record moved on to the next level";
    EXPECT_EQ(record.at("extraWeapons").at(static_cast<int>(ExtraWeaponType::NpcCharacter)).at("count"),
              kAlliesBefore + HostagesOf(r));
}

INSTANTIATE_TEST_SUITE_P(Zones, RescueFlowTest,
                         ::testing::Values(RescueLevel{"FirstZone", 1, 12}, RescueLevel{"LastZone", 5, 16}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zintra_test
