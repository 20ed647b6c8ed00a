// What a rescue level writes and shows: the rescued join the allies in the save of the win, and a
// shielded hostage takes a hit without a word.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/services/KeyValueStore.h"
#include "session/GameplayGameManager.h"
#include "support/KilledWrites.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/LevelCompleteView.h"

namespace {

using platform::PlayerPrefs;

// Runs a real win through the session and reads the stored record back from disk, not from memory.
// The fixture joins a session, a level and the HUD, and the tests add hostages to the level before
// completing it. The save tests compare allies and level number together, since both must change
// in one step. The last test uses the same hostages to check the popup and their health.
class RescueSaveTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        data->levelData.Load("config/LevelData.json");
        MakeManager<GameplayUIManager>("Canvas", {"LevelCompleteView"});
        session = world->CreateGameObject("GameplayGameManager")->AddComponent<GameplayGameManager>();
        level = world->CreateGameObject("Level")->AddComponent<LevelRescue>();
        session->SetCurrectLevel(level);
    }
    RescueObject* AddHostage() {
        // A bare component without the template's body. Its health starts at 10, which the damage
        // test relies on.
        auto* hostage = world->CreateGameObject("Hostage")->AddComponent<RescueObject>();
        level->_rescueObject.emplace_back(hostage);
        return hostage;
    }
    nlohmann::json Stored() {
        // The store is closed while a second reader opens the same file, then opened again so the
        // test can go on saving.
        PlayerPrefs::Close();
        const auto record = StoredIn(prefsFile());
        PlayerPrefs::Open(prefsFile());
        return record;
    }
    static nlohmann::json StoredIn(const std::filesystem::path& file) {
        // A file without a record gives an empty object, on which at() throws, so a missing save
        // cannot pass as zero allies.
        return nlohmann::json::parse(platform::KeyValueStore(file).GetString("PDATA", "{}"));
    }
    void ThreeHostagesInZone2Level6WithTwoAllies() {
        for (int i = 0; i < 3; ++i) AddHostage();
        // Zone and level count from 0, so 1 and 5 mean zone 2, level 6. The two rewards add up to
        // 40 + 60 = 100 coins.
        data->playerData.zone = 1;
        data->playerData.level = 5;
        data->playerData.extraWeapons[static_cast<int>(ExtraWeaponType::NpcCharacter)].count = 2;
        level->enemyKillReward = 40;
        level->levelCompleteReward = 60;
    }
    static int Allies(const nlohmann::json& record) {
        return record.at("extraWeapons").at(static_cast<int>(ExtraWeaponType::NpcCharacter)).at("count");
    }

    GameplayGameManager* session = nullptr;
    LevelRescue* level = nullptr;
};

TEST_F(RescueSaveTest, WinningWithThreeHostagesStoresThreeMoreAlliesWithTheWin) {
    ThreeHostagesInZone2Level6WithTwoAllies();
    const int coins = data->playerData.coin;
    data->SavePlayerData();

    session->LevelComplete();

    const nlohmann::json record = Stored();
    // Two allies before the win plus three rescued hostages.
    EXPECT_EQ(Allies(record), 5);
    EXPECT_EQ(record.at("level"), 6) << "in the same save as the advance";
    EXPECT_EQ(record.at("coin"), coins + 100) << "and the reward";
}

TEST_F(RescueSaveTest, AKillAtAnyWriteOfTheWinKeepsTheRescuedWithTheAdvance) {
    ThreeHostagesInZone2Level6WithTwoAllies();
    // The seed keeps the state before the win, and the work file receives the result of each run.
    const auto seed = dir.path() / "seed.sqlite3";
    const auto work = dir.path() / "work.sqlite3";
    PlayerPrefs::Close();  // each child opens its own copy
    PlayerPrefs::Open(seed);
    data->SavePlayerData();
    PlayerPrefs::Close();
    const auto win = [this] { session->LevelComplete(); };
    // Point 0 means no kill: the win runs to its end, which proves that the full result is
    // reachable before any run is cut short.
    ASSERT_FALSE(zintra_test::RunKilledAt(seed, work, 0, win));
    ASSERT_EQ(Allies(StoredIn(work)), 5);
    int points = 0;
    // Each round kills one write later than the last. The loop ends when the win finishes before
    // reaching the requested write, so each of its writes has been tried.
    while (zintra_test::RunKilledAt(seed, work, points + 1, win)) {
        ++points;
        const nlohmann::json found = StoredIn(work);
        // Only wholly old (level 5, 2 allies) or wholly new (level 6, 5 allies) is accepted. Level
        // 6 with 2 allies would mean the rescued were lost.
        const bool before = found.at("level") == 5 && Allies(found) == 2;
        const bool after = found.at("level") == 6 && Allies(found) == 5;
        EXPECT_TRUE(before || after) << "killed before write " << points << ": " << found.dump();
    }
    EXPECT_GT(points, 0);
    PlayerPrefs::Open(prefsFile());
}

TEST_F(RescueSaveTest, AShieldedHostageTakesNoDamageAndShowsNoMessage) {
    struct Case {
        bool immune;
        std::string message;
        float health;
    };
    // The shielded case comes first, while no popup has been shown yet. A hit of 3 leaves its
    // health at 10, and without the shield 10 - 3 = 7.
    for (const Case& c : {Case{true, "", 10}, Case{false, Constants::MSG_KEEP_HOSTAGE_AWAY, 7}}) {
        SCOPED_TRACE(c.immune);
        RescueObject* hostage = AddHostage();
        hostage->isImmune = c.immune;
        hostage->TakeDamage(3);
        EXPECT_EQ(PopupText(), c.message);
        EXPECT_FLOAT_EQ(hostage->currentHealth, c.health);
        EXPECT_FALSE(hostage->IsRescueObjecrDead());
        RunFor(1.2);  // the popup's second is over
    }
}

}  // namespace
