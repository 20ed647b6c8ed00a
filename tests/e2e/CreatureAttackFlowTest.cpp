// The real binary: the autoplay bot wins, from a record there, a level of the upper tiers of a kind
// with a special attack once hurt (the horror's disk, the serpent's roll, the bull's dash and bison, the
// gunner's rolls and cover).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>

#include "e2e/LevelRun.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

struct KindLevel {
    const char* kind;
    int zone;   // as the level list numbers them, from 1
    int level;  // likewise
};

void PrintTo(const KindLevel& k, std::ostream* os) {
    *os << k.kind << " " << k.zone << "-" << k.level;
}

class CreatureAttackFlowTest : public ::testing::TestWithParam<KindLevel> {};

TEST_P(CreatureAttackFlowTest, AutoplayWinsALevelOfTheUpperTiersFromARecordThere) {
    const KindLevel k = GetParam();
    TempDir dir;
    PrepareStore(dir, k.zone - 1, k.level - 1);
    std::string script = kToFirstLevel;
    script += "{\"click\": \"LevelItem_";
    script += std::to_string(k.zone);
    script += "_";
    script += std::to_string(k.level);
    script += "\"}\n";
    script += kUntilPlaying;
    script +=
        "{\"waitUntil\": [\"Canvas/LevelCompleteView/Panel/NextButton\", \"Canvas/ReviveView\"], "
        "\"timeout\": 600}\n{\"dump\": \"state.json\"}\n";
    const auto dump = Play(dir, script, {"--autoplay"});
    const auto& views = dump.at("activeViews");
    ASSERT_NE(std::find(views.begin(), views.end(), "LevelCompleteView"), views.end()) << "lost";
    EXPECT_EQ(Record(dump).at("level"), k.level) << "the record moved on to the next level";
}

// Horror2 and Horror3 on 3-12, Serpent2 and Serpent3 on 2-14, Bull2 and Bull3 on 4-12 (where
// several turn into bisons before they fall), seven humanoid gunners on 5-12.
INSTANTIATE_TEST_SUITE_P(Kinds, CreatureAttackFlowTest,
                         ::testing::Values(KindLevel{"Horror", 3, 12}, KindLevel{"Serpent", 2, 14},
                                           KindLevel{"Bull", 4, 12}, KindLevel{"Humanoid", 5, 12}),
                         [](const auto& row) { return std::string(row.param.kind); });

}  // namespace
}  // namespace zintra_test
