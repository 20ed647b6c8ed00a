// What a rescue level writes and shows: the rescued join the allies in the save of the win, and a
// shielded hostage takes a hit without a word.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/services/KeyValueStore.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/LevelCompleteView.h"

namespace {

using platform::PlayerPrefs;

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
        auto* hostage = world->CreateGameObject("Hostage")->AddComponent<RescueObject>();
        level->_rescueObject.emplace_back(hostage);
        return hostage;
    }
    nlohmann::json Stored() {
        PlayerPrefs::Close();
        const auto text = platform::KeyValueStore(prefsFile()).GetString("PDATA", "{}");
        PlayerPrefs::Open(prefsFile());
        return nlohmann::json::parse(text);
    }
    static int Allies(const nlohmann::json& record) {
        return record.at("extraWeapons").at(static_cast<int>(ExtraWeaponType::NpcCharacter)).at("count");
    }

    GameplayGameManager* session = nullptr;
    LevelRescue* level = nullptr;
};

TEST_F(RescueSaveTest, WinningWithThreeHostagesStoresThreeMoreAlliesWithTheWin) {
    for (int i = 0; i < 3; ++i) AddHostage();
    data->playerData.zone = 1;
    data->playerData.level = 5;
    data->playerData.extraWeapons[static_cast<int>(ExtraWeaponType::NpcCharacter)].count = 2;
    level->enemyKillReward = 40;
    level->levelCompleteReward = 60;
    const int coins = data->playerData.coin;
    data->SavePlayerData();

    session->LevelComplete();

    const nlohmann::json record = Stored();
    EXPECT_EQ(Allies(record), 5);
    EXPECT_EQ(record.at("level"), 6) << "in the same save as the advance";
    EXPECT_EQ(record.at("coin"), coins + 100) << "and the reward";
}

TEST_F(RescueSaveTest, AShieldedHostageTakesNoDamageAndShowsNoMessage) {
    struct Case {
        bool immune;
        std::string message;
        float health;
    };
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
