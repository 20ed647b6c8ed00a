// Damage through armour and health, the level failing once, health restores and the revive shield.
#include <nlohmann/json.hpp>
#include <vector>

#include "core/Constants.h"

#include "PlayerTestKit.h"

using namespace player_test;

namespace {

// Hits a bare character and checks three outputs: the health and armour fractions sent as events,
// the popup's message, and the armour entry in the player record. Maximum health is 200, so 2
// points are one percent.
class PlayerHealthTest : public PlayerWorldTest {
protected:
    PlayerHealthTest() {
        EventManager::onPlayerTakeDamage.Add(this, &PlayerHealthTest::OnHealth);
        EventManager::onArmourTakeDamage.Add(this, &PlayerHealthTest::OnArmour);
        player = MakePlayer();
        // Set before the first frame, because Start fills the health up to this maximum.
        health->playerMaxHealth = 200;
        Frames(1);  // Start fills the health
        session->gameState = GameState::GAMEPLAY;
    }
    void OnHealth(float v) { healthEvents.push_back(v); }
    void OnArmour(float v) { armourEvents.push_back(v); }
    // A reference into the live record, so tests both prepare the armour through it and see what
    // the game writes back.
    PlayerExtraWeaponData& ArmourRecord() {
        return *data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::Armour);
    }
    // Lets the popup's current message run out.
    void ClearPopup() { RunFor(1.2); }

    Player* player = nullptr;
    std::vector<float> healthEvents, armourEvents;
};

TEST_F(PlayerHealthTest, ArmourTakesTheWholeHitAndBreaksOnceAtZero) {
    ArmourRecord().count = 2;
    ArmourRecord().remainingArmour = 10;
    player->GenerateArmour();
    ASSERT_TRUE(armour->enabled());
    // 10 points read as 0.1, so a full armour is 100 points.
    EXPECT_FLOAT_EQ(armourEvents.back(), 0.1f);

    // The armour has 10 points left against a hit of 25. It drops to 0, the other 15 points vanish
    // and one of the two armours is used up.
    health->TakeDamage(25);
    EXPECT_FLOAT_EQ(armour->CurrentArmourHealth(), 0);
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 1) << "the excess over the armour is lost";
    EXPECT_EQ(ArmourRecord().count, 1);
    EXPECT_EQ(Message(), "Armor destroyed");
    EXPECT_FLOAT_EQ(armourEvents.back(), 0);

    // The earlier message must run out first, so that the next one read belongs to the second hit.
    ClearPopup();
    // With the armour broken the hit reaches the health: 200 - 20 = 180, or 0.9.
    health->TakeDamage(20);
    EXPECT_EQ(ArmourRecord().count, 1) << "a broken armour is not spent again";
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 0.9f);
    EXPECT_EQ(Message(), "You can dodge enemy attacks by moving away");
}

TEST_F(PlayerHealthTest, TheRemainderGoesBackToTheRecordWhenTheArmourIsDisabled) {
    ArmourRecord().count = 1;
    ArmourRecord().remainingArmour = 60;
    player->GenerateArmour();
    health->TakeDamage(15);
    // Disabling the component is what the character's removal does to it as well. The record must
    // then hold 60 - 15 = 45.
    armour->SetEnabled(false);
    EXPECT_FLOAT_EQ(ArmourRecord().remainingArmour, 45);
}

// Going Home saves before the gameplay scene, and with it the armour, goes away: the save must
// already hold the hits taken.
TEST_F(PlayerHealthTest, EveryArmourHitIsInTheRecordBeforeTheNextSave) {
    ArmourRecord().count = 1;
    ArmourRecord().remainingArmour = 30;
    player->GenerateArmour();
    health->TakeDamage(20);
    // The armour must still be enabled here: the 10 points left in the save then come from the hit
    // itself, not from the write-back on disabling.
    ASSERT_TRUE(armour->enabled());
    data->SavePlayerData();
    const auto stored = nlohmann::json::parse(platform::PlayerPrefs::GetString("PDATA"));
    // Entries are found by position, so the type is checked below to prove that the enum's value
    // and the list's order agree.
    const auto& entry = stored.at("extraWeapons").at(static_cast<int>(ExtraWeaponType::Armour));
    EXPECT_EQ(entry.at("type"), static_cast<int>(ExtraWeaponType::Armour));
    EXPECT_FLOAT_EQ(entry.at("remainingArmour").get<float>(), 10);
    EXPECT_EQ(entry.at("count"), 1);
}

TEST_F(PlayerHealthTest, ACharacterThatNeverLoadedItsArmourLeavesTheStoredRemainderAlone) {
    ArmourRecord().count = 1;
    ArmourRecord().remainingArmour = 60;
    // GenerateArmour was not called, so the component holds no loaded value. Writing that back on
    // deactivation would wipe the stored 60.
    player->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(ArmourRecord().remainingArmour, 60);
}

TEST_F(PlayerHealthTest, AHitDownToFifteenPercentReportsItAndWarnsInsteadOfTheHint) {
    // A negative amount lowers the health without going through TakeDamage, so no armour or
    // message is involved: 200 - 140 = 60 points. The hit of 30 then leaves 30, exactly 15 %.
    health->RestoreHealth(-140);  // 30 %
    health->TakeDamage(30);
    EXPECT_FLOAT_EQ(healthEvents.back(), 0.15f);
    EXPECT_EQ(Message(), "Low on Health. Use Health-kit");
    ClearPopup();
    // Zero is a special amount that fills the health completely. The next hit leaves 170 of 200,
    // well above the warning.
    health->RestoreHealth(0);
    health->TakeDamage(30);
    EXPECT_EQ(Message(), "You can dodge enemy attacks by moving away") << "a healthy character gets the hint";
}

TEST_F(PlayerHealthTest, AnArmourHitOnALowCharacterStillWarns) {
    health->RestoreHealth(-170);  // 15 %
    ArmourRecord().count = 1;
    ArmourRecord().remainingArmour = 50;
    player->GenerateArmour();
    // The armour takes all 10 points and the health stays at 30 of 200. The warning therefore
    // depends on the health left, not on whether this hit lowered it.
    health->TakeDamage(10);
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 0.15f);
    EXPECT_EQ(Message(), "Low on Health. Use Health-kit");
}

TEST_F(PlayerHealthTest, TwoLethalHitsInOneFrameFailTheLevelOnce) {
    health->TakeDamage(500);
    EXPECT_TRUE(health->IsPlayerDead());
    EXPECT_EQ(session->gameState, GameState::NONE);
    session->gameState = GameState::GAMEPLAY;  // a second LevelFail would drop it again
    health->TakeDamage(500);
    EXPECT_EQ(session->gameState, GameState::GAMEPLAY);
    EXPECT_FLOAT_EQ(healthEvents.back(), 0) << "the bars still follow later hits";
}

TEST_F(PlayerHealthTest, RestoringCapsAtFullAndAddsAbsolutePoints) {
    const float kit = data->ExtraWeapons().GetConfig(ExtraWeaponType::HealthKit)->healthRestore;
    // The 0.95 case starts at 190 of 200, so the kit must restore more than 10 points for the cap
    // to be tested.
    ASSERT_GT(kit, 10);
    struct Case {
        float startFraction;
        float restore;
        float expected;
    };
    // Restores are points, not fractions: 0.2 is 40 points, and 20 more make 60, or 0.3. The last
    // case covers zero as a full refill.
    const Case cases[] = {{1, kit, 1}, {0.95f, kit, 1}, {0.2f, 20, 0.3f}, {0.1f, 0, 1}};
    for (const auto& c : cases) {
        // Refills first, so that the negative restore below starts from 200 in each case: for 0.2
        // it takes away 160.
        health->RestoreHealth(0);
        health->RestoreHealth(-(1 - c.startFraction) * health->playerMaxHealth);
        EXPECT_FLOAT_EQ(health->RestoreHealth(c.restore), c.expected)
            << c.startFraction << " + " << c.restore;
    }
}

TEST_F(PlayerHealthTest, ReviveGivesFullHealthAndFiveSecondsOfShield) {
    health->TakeDamage(500);
    ASSERT_TRUE(health->IsPlayerDead());
    EventManager::RaiseOnRevivePlayer(Constants::REVIVE_IMMUNE_TIME);
    EXPECT_FALSE(health->IsPlayerDead());
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 1);
    EXPECT_TRUE(shield->activeSelf());
    // 4.9 and then 0.2 seconds put one check on either side of the shield's five-second end.
    RunFor(4.9);
    health->TakeDamage(50);
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 1) << "immune during the shield";
    EXPECT_TRUE(shield->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(health->isPlayerImmune);
    health->TakeDamage(50);
    EXPECT_FLOAT_EQ(health->GetPlayerCurrentHealth(), 0.75f);
}

}  // namespace
