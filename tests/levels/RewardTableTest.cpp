// The reward table shared by crates and houses, and what each index and the ammunition fallback give.
#include <set>
#include <vector>

#include "DropsTestKit.h"
#include "levels/RewardSource.h"

using namespace drops_test;

namespace {

// Checks rewards in two stages: first the plain rule that turns a draw from 1 to 100 into a table
// index, then what crates and houses hand out in a real world. Table entries are running upper
// bounds, not separate chances. The world tests build on the rule by choosing tables that force a
// known index, so only the gift itself is left to chance. Index 0 is the special one: its gift
// depends on the guns the player owns.
TEST(RewardTableRule, PicksTheFirstNonZeroEntryWhoseRangeHoldsTheDraw) {
    struct Case {
        std::vector<int> table;
        int r;
        int index;
    };
    // Each bound belongs to its own entry: 40 still gives index 0 and 41 gives index 1. The widths
    // are therefore 40, 20, 15, 15, 5 and 5 draws out of 100.
    const std::vector<int> example{40, 60, 75, 90, 95, 100};
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 1, 0},
        {{0, 0, 0, 0, 0, 0}, 57, 0},
        {{0, 0, 0, 0, 0, 0}, 100, 0},
        {{}, 50, 0},
        {example, 1, 0},
        {example, 40, 0},
        {example, 41, 1},
        {example, 60, 1},
        {example, 61, 2},
        {example, 75, 2},
        {example, 76, 3},
        {example, 90, 3},
        {example, 91, 4},
        {example, 95, 4},
        {example, 96, 5},
        {example, 100, 5},
        // A zero entry is skipped but still becomes the previous bound.
        {{0, 50, 0, 100}, 1, 1},
        {{0, 50, 0, 100}, 50, 1},
        {{0, 50, 0, 100}, 51, 3},
        // A table that stops short of 100 falls back to index 0 above its last entry.
        {{40, 60}, 61, 0},
        {{40, 60}, 100, 0},
    };
    for (const Case& c : cases) {
        std::string table;
        for (int v : c.table) table += std::to_string(v) + ' ';
        EXPECT_EQ(RewardSource::RewardIndexFor(c.table, c.r), c.index) << "table " << table << "r " << c.r;
    }
}

class RewardFallbackTest : public DropsWorldTest {
protected:
    // The item types (or -1 for ammunition) that `source` gives over many seeded draws.
    std::set<int> Gifts(RewardSource& source) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            // Both possible gifts are switched off before each draw, so whatever is active
            // afterwards came from this one. The two checks below are independent: if ammunition
            // and an item appeared together, both would be recorded and the exact sets in the
            // tests would not match.
            source.crateDroppedItem->gameObject()->SetActive(false);
            source.droppedWeaponAmmo->gameObject()->SetActive(false);
            source.GiveReward();
            if (source.droppedWeaponAmmo->gameObject()->activeSelf()) seen.insert(-1);
            if (source.crateDroppedItem->gameObject()->activeSelf())
                seen.insert(static_cast<int>(source.crateDroppedItem->droppedItemType));
        }
        return seen;
    }
    House* FirstHouse() {
        // Builds the whole zone, because the house is found by its path inside it. Each call makes
        // a new zone.
        platform::GameObject* zone =
            platform::Instantiate(platform::TemplateRef("templates/zones/Zone_1.json"));
        return zone->transform()->Find("Houses/House_1")->gameObject()->GetComponent<House>();
    }
};

TEST_F(RewardFallbackTest, WithOnlyTheFirstGunACrateGivesAnItemAndAHouseNoCoins) {
    Crate* crate = MakeCrate();
    // An all-zero table gives index 0 for any draw, so each gift here comes from the ammunition
    // fallback.
    crate->rewardProbability = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Gifts(*crate), (std::set<int>{0, 1, 2, 3})) << "coins, health kit, grenade or energy";
    House* house = FirstHouse();
    house->rewardProbability = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Gifts(*house), (std::set<int>{1, 2, 3})) << "health kit, grenade or energy";
}

TEST_F(RewardFallbackTest, WithAnotherGunIndexZeroIsAmmunitionForAnOwnedGun) {
    OwnSecondGun();
    Crate* crate = MakeCrate();
    crate->rewardProbability = {0, 0, 0, 0, 0, 0};
    // Owning a second gun turns the fallback off completely: not one of the 200 draws gives an
    // item.
    EXPECT_EQ(Gifts(*crate), (std::set<int>{-1}));
    // This is the weapon of the last draw, since each gift overwrites the one before.
    EXPECT_EQ(crate->droppedWeaponAmmo->weaponType, WeaponType::Ak47);
}

TEST_F(RewardFallbackTest, EachIndexGivesItsItemAndCount) {
    struct Case {
        int index;
        DroppedItemType type;
        int low, high;
    };
    // The table index is not the item type: coins are index 1 here but type 0 in the sets above.
    const Case cases[] = {{1, DroppedItemType::Coins, 5, 9},
                          {2, DroppedItemType::Healthkit, 1, 1},
                          {3, DroppedItemType::Grenade, 1, 1},
                          {4, DroppedItemType::Energy, 1, 1},
                          {5, DroppedItemType::NPC, 1, 1}};
    Crate* crate = MakeCrate();
    for (const Case& c : cases) {
        std::set<int> counts;
        for (int i = 0; i < 100; ++i) {
            // The index is passed in directly, so no table or draw is involved and only the count
            // can vary.
            crate->GivePlayerReward(c.index);
            EXPECT_EQ(crate->crateDroppedItem->droppedItemType, c.type) << c.index;
            counts.insert(crate->crateDroppedItem->rewardCount);
        }
        // The set is sorted, so its first and last values are the smallest and largest counts
        // seen. For coins, both 5 and 9 must turn up within the 100 calls.
        EXPECT_EQ(*counts.begin(), c.low) << c.index;
        EXPECT_EQ(*counts.rbegin(), c.high) << c.index;
        EXPECT_EQ(crate->crateDroppedItem->textMesh->text,
                  std::string(1, '+').append(std::to_string(crate->crateDroppedItem->rewardCount)));
    }
}

TEST_F(RewardFallbackTest, TheSameSeedGivesTheSameRewards) {
    auto sequence = [this](std::uint64_t seed) {
        // Seeding comes before the crate is made, so any draws made while building it repeat as
        // well.
        platform::Random::Seed(seed);
        Crate* crate = MakeCrate();
        std::vector<int> picks;
        for (int i = 0; i < 30; ++i) picks.push_back(crate->GenerateRandomReward());
        return picks;
    };
    EXPECT_EQ(sequence(3), sequence(3));
    // Guards against a sequence that ignores the seed, which would pass the line above.
    EXPECT_NE(sequence(3), sequence(4));
}

TEST_F(RewardFallbackTest, AHousePutsItsRewardOnOneOfItsSpots) {
    House* house = FirstHouse();
    // The first two entries are skipped and the third covers 1 to 100, so each draw gives index 2,
    // a health kit. The gift is then always the dropped item whose position is read below, not
    // ammunition.
    house->rewardProbability = {0, 0, 100};
    std::set<float> xs;
    for (int i = 0; i < 40; ++i) {
        house->GiveReward();
        const Vector3 at = house->crateDroppedItem->transform()->position();
        bool onSpot = false;
        for (const auto& spot : house->rewardSpawnPoint)
            onSpot = onSpot || glm::distance(spot->position(), at) < 1e-3f;
        EXPECT_TRUE(onSpot);
        // Spots are told apart by x alone, so the final count works only while no two spots of
        // this house share an x.
        xs.insert(at.x);
    }
    EXPECT_EQ(xs.size(), house->rewardSpawnPoint.size()) << "every spot is used";
}

}  // namespace
