// The wheel: which sector a draw selects, how often each wins, where the turn stops and what
// each prize puts into the record.
#include <cmath>
#include <vector>

#include "ui/menus/SpinWheelTestKit.h"

namespace {

using zintra_test::SpinWheelTest;

// The chances are rising upper bounds and not shares: 20, 50, 70, 100 give the four sectors 20,
// 30, 20 and 30 percent.
std::vector<SpinWheelItemDetails> Sectors(std::vector<float> chances) {
    std::vector<SpinWheelItemDetails> sectors;
    for (float c : chances) sectors.push_back({SpinWheelItemType::Coins, WeaponType::Pistol, c, 10});
    return sectors;
}

TEST(SpinWheelDraw, ADrawSelectsTheFirstSectorWhoseBoundItReaches) {
    struct Row {
        std::vector<float> chances;
        int draw;
        int sector;
    };
    // The first sector whose bound is at least the draw wins, so 20 is still sector 0 and 21 is
    // sector 1. A bound of 0 can never be reached: with 30, 0, 100 a draw of 31 passes over the
    // middle sector and gives 2.
    const Row rows[] = {
        {{20, 50, 70, 100}, 1, 0},  {{20, 50, 70, 100}, 20, 0}, {{20, 50, 70, 100}, 21, 1},
        {{20, 50, 70, 100}, 50, 1}, {{20, 50, 70, 100}, 51, 2}, {{20, 50, 70, 100}, 100, 3},
        {{0, 50, 100}, 1, 1},       {{30, 0, 100}, 31, 2},      {{30, 60}, 99, 0},  // none: sector 0
    };
    for (const Row& r : rows)
        EXPECT_EQ(SpinWheel::PickSector(Sectors(r.chances), r.draw), r.sector) << r.draw;
}

TEST(SpinWheelDraw, SectorsShareTheCircleInWholeDegrees) {
    EXPECT_EQ(SpinWheel::AnglePerPrize(8), 45);
    // 360 / 7 is about 51.4 and is cut to 51. No sectors at all gives 0 instead of a division by
    // zero.
    EXPECT_EQ(SpinWheel::AnglePerPrize(7), 51);
    EXPECT_EQ(SpinWheel::AnglePerPrize(0), 0);
}

TEST_F(SpinWheelTest, TheShippedTableHasEightOrMoreSectorsThatCanAllBeWon) {
    ASSERT_GE(wheel->listSpinWheelItemDetails.size(), 8u);
    float prev = 0;
    for (const auto& s : wheel->listSpinWheelItemDetails) {
        EXPECT_GT(s.prizeChance, prev) << "bounds rise, so every sector has a share";
        prev = s.prizeChance;
    }
    // With the last bound at 100, a draw from 1 to 100 always finds a sector and never falls back
    // to sector 0.
    EXPECT_EQ(prev, 100);
}

// Many seeded draws of the shipped table: each sector wins its share, within 4.5 standard
// deviations of the binomial count.
TEST_F(SpinWheelTest, ManyDrawsFollowTheConfiguredChances) {
    const auto& sectors = wheel->listSpinWheelItemDetails;
    const int n = 200000;
    std::vector<int> wins(sectors.size());
    // at() throws if the wheel returns an index outside the table, so a bad draw cannot be counted
    // unnoticed.
    for (int i = 0; i < n; ++i) ++wins.at(static_cast<std::size_t>(wheel->GenerateRandomReward()));
    float prev = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const double p = (sectors[i].prizeChance - prev) / 100.0;
        prev = sectors[i].prizeChance;
        // For bounds 20 and 50 the share is 0.3: 60000 wins are expected, sigma is about 205, and
        // the count may be off by about 922.
        const double sigma = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(wins[i], n * p, 4.5 * sigma) << "sector " << i;
    }
}

// The pointer is at the top; the wheel rests with the drawn sector's angle under it, every time.
TEST_F(SpinWheelTest, EveryTurnEasesOutAndStopsOnTheDrawnSector) {
    view->Show();
    for (int spin = 0; spin < 12; ++spin) {
        ASSERT_TRUE(wheel->StartSpinWheelAnimation({}));
        const int drawn = wheel->prizeIndex;
        Frames(1);
        float last = wheel->CurrentAngle();
        float firstStep = -1, lastStep = -1;
        int moves = 0;
        // The limit ends the loop if the wheel never stops, so the test fails instead of hanging.
        while (wheel->isSpinning && moves < 2000) {
            Frames(1);
            // Adding 720 keeps the value positive when the angle passes zero: from 350 to 10 is 10
            // - 350 + 720 = 380, which leaves a step of 20.
            float step = std::fmod(wheel->CurrentAngle() - last + 720, 360.0f);
            if (firstStep < 0) firstStep = step;
            // The frame that ends the spin is left out, so lastStep is the last step taken while
            // still turning.
            if (wheel->isSpinning) lastStep = step;
            last = wheel->CurrentAngle();
            ++moves;
        }
        EXPECT_GT(firstStep, 4 * lastStep) << "fast at first, slow at the end";
        EXPECT_NEAR(wheel->CurrentAngle(), wheel->anglePerPrize * drawn, 0.01) << "spin " << spin;
    }
}

TEST_F(SpinWheelTest, AOneSecondSpinOfEightSectorsDrawingTheFourthEndsAt135Degrees) {
    view->Show();
    wheel->maxSpinTime = 1;
    // Only the fourth bound can be reached, so every draw gives index 3.
    wheel->listSpinWheelItemDetails = Sectors({0, 0, 0, 100, 0, 0, 0, 0});
    // Run again so that the wheel works from the new table; eight sectors give 45 degrees each.
    wheel->Start();
    ASSERT_TRUE(wheel->StartSpinWheelAnimation({}));
    EXPECT_EQ(wheel->prizeIndex, 3);
    // One full turn plus 3 * 45 degrees, so the wheel rests at 135.
    EXPECT_NEAR(wheel->TargetAngle(3), 360 + 135, 1e-3);
    EXPECT_FALSE(wheel->StartSpinWheelAnimation({})) << "one spin at a time";
    RunFor(0.5);
    EXPECT_TRUE(wheel->isSpinning);
    RunFor(0.6);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_NEAR(wheel->CurrentAngle(), 135, 0.01);
}

// Each prize type lands in the record and is saved by its grant.
TEST_F(SpinWheelTest, EachPrizeIsGrantedAndSaved) {
    struct Row {
        SpinWheelItemType type;
        WeaponType weapon;
        int amount;
        // The same reader is used on the live record and on the stored copy, so both are checked
        // for the same field.
        int (*read)(PlayerData&);
    };
    const Row rows[] = {
        {SpinWheelItemType::Coins, WeaponType::Pistol, 75, [](PlayerData& d) { return d.coin; }},
        {SpinWheelItemType::Healthkit, WeaponType::Pistol, 2,
         [](PlayerData& d) { return d.GetPlayerExtraWeaponData(ExtraWeaponType::HealthKit)->count; }},
        {SpinWheelItemType::Grenade, WeaponType::Pistol, 3,
         [](PlayerData& d) { return d.GetPlayerExtraWeaponData(ExtraWeaponType::Grenade)->count; }},
        {SpinWheelItemType::Ammo, WeaponType::Shotgun, 20,
         [](PlayerData& d) { return d.GetPlayerWeaponData(WeaponType::Shotgun)->bullets; }},
    };
    int coinEvents = 0;
    static int* counter = nullptr;
    counter = &coinEvents;
    EventManager::onCoinValueChanged.Add(+[](int) { ++*counter; });
    view->Show();
    for (const Row& r : rows) {
        // A single sector with the bound 100 wins every draw, which makes the prize certain.
        wheel->listSpinWheelItemDetails = {{r.type, r.weapon, 100, r.amount}};
        wheel->Start();
        const int before = r.read(data->playerData);
        ASSERT_TRUE(wheel->StartSpinWheelAnimation({}));
        FinishSpin();
        EXPECT_EQ(r.read(data->playerData), before + r.amount) << EnumName(r.type);
        PlayerData stored = StoredRecord();
        EXPECT_EQ(r.read(stored), before + r.amount) << EnumName(r.type) << " is saved";
    }
    // Four prizes were granted but only one was coins, so the other three must not raise this
    // event.
    EXPECT_EQ(coinEvents, 1) << "coins raise the coin event, so the top bar counts up";
}

TEST_F(SpinWheelTest, AnEnergyPrizeAddsOnePointBelowTheMaximumAndNothingAtIt) {
    view->Show();
    // The amount of 5 is there to show that it is not used: each win adds one point, from 6 to 7
    // to 8, and the third leaves it at 8.
    wheel->listSpinWheelItemDetails = {{SpinWheelItemType::EnergyLife, WeaponType::Pistol, 100, 5}};
    wheel->Start();
    LivesSystem* lives = MakeLives(6);
    for (int expected : {7, 8, 8}) {
        ASSERT_TRUE(wheel->StartSpinWheelAnimation({}));
        FinishSpin();
        EXPECT_EQ(lives->GetCurrentLives(), expected);
    }
}

TEST_F(SpinWheelTest, OnlyAFreeSpinPrizeCallsBack) {
    view->Show();
    int called = 0;
    for (auto type : {SpinWheelItemType::Coins, SpinWheelItemType::FreeSpin}) {
        wheel->listSpinWheelItemDetails = {{type, WeaponType::Pistol, 100, 1}};
        wheel->Start();
        ASSERT_TRUE(wheel->StartSpinWheelAnimation([&] { ++called; }));
        FinishSpin();
    }
    // Counted over both spins, so the coin prize must not have called back and the free spin must
    // have done so once.
    EXPECT_EQ(called, 1);
}

}  // namespace
