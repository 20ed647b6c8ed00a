// Walking into houses: one reward a level however often the player comes in, the roof fading each
// time, and the visits reported.
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "DropsTestKit.h"
#include "platform/core/DataPaths.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/EventLogService.h"
#include "platform/services/GameAnalyticsService.h"
#include "services/AnalyticsManager.h"

using namespace drops_test;

namespace {

// Uses one house from a shipped zone template, so the roof, rewards and name under test are the
// real ones. The player starts outside, which makes the first walk in a true entry.
class HouseTest : public DropsWorldTest {
protected:
    HouseTest() {
        platform::GameObject* zone =
            platform::Instantiate(platform::TemplateRef("templates/zones/Zone_1.json"));
        house = zone->transform()->Find("Houses/House_1")->gameObject()->GetComponent<House>();
        // 0.9 is half the 1.8 height of the player's body, so its feet are level with the house's
        // position.
        inside = house->transform()->position() + Vector3(0, 0.9f, 0);
        outside = inside + Vector3(0, 0, -8);
        WalkPlayerTo(outside);
    }
    float RoofAlpha() const { return house->roofMaterial.front()->materials.front().color.a; }
    // Adds the two flags as numbers, so 2 would show that both kinds of reward had been given at
    // once.
    int Rewards() const {
        return house->droppedWeaponAmmo->gameObject()->activeSelf() +
               house->crateDroppedItem->gameObject()->activeSelf();
    }

    House* house = nullptr;
    Vector3 inside, outside;
};

TEST_F(HouseTest, TheRoofStartsOpaqueWhite) {
    ASSERT_FALSE(house->roofMaterial.empty());
    for (const auto& roof : house->roofMaterial)
        for (const auto& material : roof->materials) EXPECT_EQ(material.color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(HouseTest, OneRewardPerLevelButTheRoofFadesOnEveryVisit) {
    for (int visit = 1; visit <= 3; ++visit) {
        WalkPlayerTo(inside);
        // The extra 0.1 second lets the fade reach its end, so the alpha can be compared with the
        // exact target.
        RunFor(House::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(RoofAlpha(), house->targetAlpha) << "visit " << visit;
        EXPECT_TRUE(house->isRewardGenerate);
        // The reward is switched off by hand after the first visit, so a 1 on a later visit would
        // mean a second reward was given.
        EXPECT_EQ(Rewards(), visit == 1 ? 1 : 0) << "visit " << visit;
        if (visit == 1) {
            // Collected, it clears away; later visits bring no new one.
            house->crateDroppedItem->gameObject()->SetActive(false);
            house->droppedWeaponAmmo->gameObject()->SetActive(false);
        }
        WalkPlayerTo(outside);
        RunFor(House::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(RoofAlpha(), 1) << "visit " << visit;
        if (visit == 1) {
            EXPECT_EQ(Rewards(), 0);
        }
    }
}

TEST_F(HouseTest, TheFadeTakesItsTimeAndBothFadesRunToTheirEnds) {
    WalkPlayerTo(inside);
    // Stopped halfway, the alpha must lie strictly between both ends, which rules out a roof that
    // jumps.
    RunFor(House::kFadeSeconds / 2);
    EXPECT_GT(RoofAlpha(), house->targetAlpha);
    EXPECT_LT(RoofAlpha(), 1);
    // Out again before the roof has faded: the fade out starts while the fade in still runs, and
    // the one that ends last (the fade out) leaves the roof opaque.
    WalkPlayerTo(outside);
    RunFor(House::kFadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(RoofAlpha(), 1);
}

TEST_F(HouseTest, EveryVisitIsReportedInAndOut) {
    // The shared writer is shut down and the service reset before the data path changes, so the
    // events go to this test's own folder.
    platform::AnalyticsWriter::ShutdownShared();
    platform::GameAnalyticsService::Reset();
    platform::DataPaths::Configure(dir.path());
    world->CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    // The walks do not wait for the fade, so the reports must follow from crossing the doorway and
    // not from a finished fade.
    for (int visit = 0; visit < 2; ++visit) {
        WalkPlayerTo(inside);
        WalkPlayerTo(outside);
    }
    // Events have to be written out before the file is read below.
    ASSERT_TRUE(AnalyticsManager::Flush());
    std::vector<std::string> seen;
    std::ifstream in(platform::DataPaths::StateDir() / platform::EventLogService::kFileName);
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record.at("name") != "HouseModel") continue;
        for (const auto& [key, value] : record.at("params").items())
            seen.push_back(key + " " + value.get<std::string>());
    }
    const std::string enter = "Enter " + house->houseName, exit = "Exit " + house->houseName;
    EXPECT_EQ(seen, (std::vector<std::string>{enter, exit, enter, exit}));
    // The writer closes before the path is put back, so nothing in later tests writes to this
    // test's folder.
    platform::AnalyticsWriter::ShutdownShared();
    platform::DataPaths::Reset();
}

}  // namespace
