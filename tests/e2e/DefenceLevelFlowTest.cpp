// Defence levels in the real binary: the autoplay bot keeps the structure standing until it is
// built, in the first zone (simple enemies) and the last (creatures), from a record there.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

#include "e2e/LevelRun.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

const char* kWin = "Canvas/LevelCompleteView/Panel/NextButton";

nlohmann::json LevelTemplate(int zone, int level) {
    char name[64];
    std::snprintf(name, sizeof name, "templates/levels/Zone_%d/Level_%02d.json", zone, level);
    return nlohmann::json::parse(ReadWhole(std::filesystem::path(ZINTRA_SOURCE_ASSETS) / name));
}

bool HasComponent(const nlohmann::json& level, const char* type) {
    const auto& components = level.at("components");
    return std::any_of(components.begin(), components.end(),
                       [&](const nlohmann::json& c) { return c.at("type") == type; });
}

struct DefenceCase {
    int zone;
    int level;
    bool creatures;  // the waves are behaviour-tree creatures, not simple enemies
};

class DefenceLevelFlowTest : public ::testing::TestWithParam<DefenceCase> {};

TEST_P(DefenceLevelFlowTest, AutoplayKeepsTheStructureStandingUntilItIsBuilt) {
    const DefenceCase c = GetParam();
    const nlohmann::json level = LevelTemplate(c.zone, c.level);
    ASSERT_TRUE(HasComponent(level, "LevelDefenceStructureChange")) << c.zone << "-" << c.level;
    ASSERT_EQ(HasComponent(level, "BaseBehaviourLevel"), c.creatures) << c.zone << "-" << c.level;
    TempDir dir;
    PrepareStore(dir, c.zone - 1, c.level - 1);
    std::string script = kToFirstLevel;
    script += "{\"click\": \"LevelItem_" + std::to_string(c.zone) + "_" + std::to_string(c.level) + "\"}\n";
    if (c.zone == 1 && c.level >= 4) script += kPastRecommendation;
    script += kUntilPlaying;
    script += "{\"wait\": 20}\n{\"dump\": \"during.json\", \"object\": \"DefenceStructure\"}\n";
    script += std::string("{\"waitUntil\": [\"") + kWin +
              "\", \"Canvas/ReviveView\", \"Canvas/GameoverView\"], \"timeout\": 400}\n{\"dump\": "
              "\"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    const auto& views = dump.at("activeViews");
    ASSERT_NE(std::find(views.begin(), views.end(), "LevelCompleteView"), views.end())
        << "level " << c.zone << "-" << c.level << " lost";
    EXPECT_EQ(Record(dump).at("level"), c.level) << "the record moved on to the next level";
    // The structure stood in the level the whole time, and the win came no earlier than its build time.
    const auto during = nlohmann::json::parse(ReadWhole(dir.path() / "during.json"));
    EXPECT_EQ(during.at("object").at("tag"), "DefenceStructure");
    EXPECT_GT(dump.at("time").get<double>(), during.at("time").get<double>());
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastZone, DefenceLevelFlowTest,
                         ::testing::Values(DefenceCase{1, 4, false}, DefenceCase{5, 18, true}),
                         [](const ::testing::TestParamInfo<DefenceCase>& row) {
                             return "Zone" + std::to_string(row.param.zone) + "Level" +
                                    std::to_string(row.param.level);
                         });

}  // namespace
}  // namespace zintra_test
