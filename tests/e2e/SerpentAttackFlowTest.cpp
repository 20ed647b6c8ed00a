// The real binary: the autoplay bot wins, from a record there, a level of Serpent2 and Serpent3 creatures,
// which turn to the roll attack once hurt.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "e2e/LevelRun.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

TEST(SerpentAttackFlowTest, AutoplayWinsALevelOfTheUpperTiersFromARecordThere) {
    TempDir dir;
    PrepareStore(dir, 2 - 1, 14 - 1);
    std::string script = kToFirstLevel;
    script += "{\"click\": \"LevelItem_2_14\"}\n";
    script += kUntilPlaying;
    script +=
        "{\"waitUntil\": [\"Canvas/LevelCompleteView/Panel/NextButton\", \"Canvas/ReviveView\"], "
        "\"timeout\": 600}\n{\"dump\": \"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    const auto& views = dump.at("activeViews");
    ASSERT_NE(std::find(views.begin(), views.end(), "LevelCompleteView"), views.end()) << "lost";
    EXPECT_EQ(Record(dump).at("level"), 14) << "the record moved on to the next level";
}

}  // namespace
}  // namespace zintra_test
