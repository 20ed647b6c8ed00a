// Progress rules of the player record's manager: level advance, shop availability, coins.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"

using platform::PlayerPrefs;

namespace {

// Tables of the fixture: guns Pistol (owned) and Shotgun (zone 1, level 5); one Grenade (free,
// zone 0, level 3); three zones of 20 levels.
class DataManagerTest : public zintra_test::GameWorldTest {
protected:
    DataManagerTest() : zintra_test::GameWorldTest(ZINTRA_TEST_ASSETS) {
        m = zintra_test::MakeDataManager(*world, "config/RecordGameData.json", "config/RecordLevelData.json");
    }
    PlayerData& p() { return m->playerData; }

    // From each (zone, level), one won level leads to (nextZone, nextLevel).
    struct Advance {
        int zone, level, nextZone, nextLevel;
        bool allWon;
    };
    void ExpectAdvances(std::initializer_list<Advance> cases) {
        for (const auto& c : cases) {
            p().zone = c.zone;
            p().level = c.level;
            m->OnLevelComplete();
            EXPECT_EQ(p().zone, c.nextZone) << c.zone << "/" << c.level;
            EXPECT_EQ(p().level, c.nextLevel) << c.zone << "/" << c.level;
            EXPECT_EQ(m->IsAllLevelCompleted(), c.allWon) << c.zone << "/" << c.level;
        }
    }

    DataManager* m = nullptr;
};

TEST_F(DataManagerTest, LevelCompleteAdvancesThroughZonesAndStopsOnTheLast) {
    ExpectAdvances({
        {0, 0, 0, 1, false},
        {0, 18, 0, 19, false},
        {0, 19, 1, 0, false},
        {1, 19, 2, 0, false},
        {2, 18, 2, 19, false},
        {2, 19, 2, 20, true},
    });
    EXPECT_EQ(m->GetCurrentZoneProgress(), 100.0f);
    p().level = 7;
    EXPECT_EQ(m->GetCurrentZoneProgress(), 35.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("PDATA"));  // advancing alone does not save
}

// Zones of 3 and 2 levels: every count comes from the zone's own level list.
TEST_F(DataManagerTest, LevelCountsAreTheZonesOwn) {
    m->levelData = platform::ConfigRef<LevelData>("config/UnevenLevelData.json");
    ExpectAdvances({{0, 1, 0, 2, false}, {0, 2, 1, 0, false}, {1, 0, 1, 1, false}, {1, 1, 1, 2, true}});
    EXPECT_EQ(m->GetCurrentZoneProgress(), 100.0f);
    EXPECT_EQ(m->levelData->LevelsBefore(1), 3);
    EXPECT_EQ(m->levelData->MostLevels(), 3);

    // A stored record past a zone's end is fitted to that zone's levels.
    PlayerPrefs::SetString("PDATA", R"({"zone":0,"level":7})");
    m->LoadPlayerData();
    EXPECT_EQ(p().level, 2);
    PlayerPrefs::SetString("PDATA", R"({"zone":1,"level":7})");
    m->LoadPlayerData();
    EXPECT_EQ(p().level, 2);  // the last zone's all-won state
}

TEST_F(DataManagerTest, GunBecomesAvailableAtItsPointAndStaysAvailable) {
    struct Case {
        int zone, level;
        bool available;
    };
    const Case steps[] = {{0, 19, false}, {1, 4, false}, {1, 5, true}, {2, 0, true}, {0, 0, true}};
    for (const auto& s : steps) {
        p().zone = s.zone;
        p().level = s.level;
        m->CheckForWeaponUnlock();
        EXPECT_EQ(p().weapons[1].isAvailable, s.available) << s.zone << "/" << s.level;
        EXPECT_FALSE(p().weapons[1].isUnlocked);  // availability never buys the gun
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("PDATA"));
    EXPECT_TRUE(m->IsAnyWeaponAvailable(true));
}

TEST_F(DataManagerTest, FreeExtraItemIsOwnedInTheCheckThatMakesItAvailable) {
    p().level = 2;
    m->CheckForExtraWeaponUnlock();
    EXPECT_FALSE(p().extraWeapons[0].isAvailable);
    p().level = 3;
    m->CheckForExtraWeaponUnlock();
    EXPECT_TRUE(p().extraWeapons[0].isAvailable);
    EXPECT_TRUE(p().extraWeapons[0].isUnlocked);
    EXPECT_FALSE(m->IsAnyWeaponAvailable(false));  // owned, so nothing waits in the shop
    EXPECT_TRUE(m->IsAnyWeaponAmmoLow(false));     // owned with a count of 0
}

TEST_F(DataManagerTest, AmmoLowAndOwnedListLookAtOwnedGunsOnly) {
    EXPECT_TRUE(m->GetCurrentUnlockWeaponsList().empty());  // only the first gun is owned
    p().weapons[0].bullets = 12;
    EXPECT_FALSE(m->IsAnyWeaponAmmoLow(true));
    p().weapons[0].bullets = 11;
    EXPECT_TRUE(m->IsAnyWeaponAmmoLow(true));
    p().weapons[0].bullets = 12;
    p().weapons[1].isUnlocked = true;  // owned with 0 spare rounds of a 6-round clip
    EXPECT_TRUE(m->IsAnyWeaponAmmoLow(true));
    auto owned = m->GetCurrentUnlockWeaponsList();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0], &p().weapons[1]);  // a reference into the record, not a copy
}

TEST_F(DataManagerTest, AddCoinsRaisesTheChangeBeforeTheBalanceMovesAndSaves) {
    struct Seen {
        int change = 0, balanceAtRaise = 0;
        DataManager* m = nullptr;
        void OnChange(int value) {
            change = value;
            balanceAtRaise = m->playerData.coin;
        }
    } seen;
    seen.m = m;
    EventManager::onCoinValueChanged.Add(&seen, &Seen::OnChange);
    m->AddCoins(-50, true);
    EXPECT_EQ(seen.change, -50);
    EXPECT_EQ(seen.balanceAtRaise, 200);
    EXPECT_EQ(p().coin, 150);
    EXPECT_NE(PlayerPrefs::GetString("PDATA").find("\"coin\":150"), std::string::npos);
    seen.change = 0;
    m->AddCoins(25, false);
    EXPECT_EQ(seen.change, 0);
    EXPECT_EQ(p().coin, 175);
    EventManager::onCoinValueChanged.Remove(&seen, &Seen::OnChange);
}

TEST_F(DataManagerTest, CoinsSaturateAtTheEndsOfTheIntRange) {
    struct Case {
        int balance, change, expected;
    };
    const Case cases[] = {{INT_MAX - 5, 100, INT_MAX},
                          {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN + 5, -100, INT_MIN},
                          {INT_MAX, -1, INT_MAX - 1},
                          {100, -150, -50}};
    for (const auto& c : cases) {
        p().coin = c.balance;
        m->AddCoins(c.change, false);
        EXPECT_EQ(p().coin, c.expected) << c.balance << " + " << c.change;
    }
    EXPECT_NE(PlayerPrefs::GetString("PDATA").find("\"coin\":-50"), std::string::npos);
}

TEST_F(DataManagerTest, LookupsByTypeFindTheFirstEntryOrNothing) {
    EXPECT_EQ(p().GetPlayerWeaponData(WeaponType::Shotgun), &p().weapons[1]);
    EXPECT_EQ(p().GetPlayerWeaponData(WeaponType::Knife), nullptr);
    EXPECT_EQ(p().GetPlayerExtraWeaponData(ExtraWeaponType::Armour), nullptr);
    EXPECT_NE(m->Weapons().GetConfig(WeaponType::Pistol), nullptr);
    EXPECT_EQ(m->ExtraWeapons().GetConfig(ExtraWeaponType::HealthKit), nullptr);
    EXPECT_EQ(m->GetCurrentLevelType(), GameplayType::None);  // these levels carry no template
    p().level = 20;                                           // and the all-won state has no level
    EXPECT_EQ(m->GetCurrentLevelType(), GameplayType::None);
}

}  // namespace
