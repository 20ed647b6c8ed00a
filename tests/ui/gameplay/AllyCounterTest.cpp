/*
 * Checks the HUD's ally counter when the view is shown and again after an ally dies. The number
 * chosen for the level lives in the shared NpcManager::instance, so it is set before Show and put
 * back to zero after each test.
 */
#include "enemies/NpcManager.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

namespace {

// The HUD's ally counter in a defence level: the allies brought along, then those still standing.
class AllyCounterTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        session = world->CreateGameObject("Session")->AddComponent<GameplayGameManager>();
        session->gameplayType = GameplayType::DefenceStructure;
        // Differs from the 3 chosen in the tests, so a counter that read the owned number would
        // show up.
        data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count = 7;
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
    }
    void TearDown() override {
        NpcManager::instance.NpcCountToUse(0);
        HudTest::TearDown();
    }
    GameplayGameManager* session = nullptr;
    GameplayView* hud = nullptr;
};

TEST_F(AllyCounterTest, ShowsTheAlliesBroughtAlongThenThoseLeft) {
    NpcManager::instance.NpcCountToUse(3);
    hud->Show();
    Frames(1);
    EXPECT_TRUE(hud->objectRemainNpc->activeSelf());
    EXPECT_EQ(hud->textRemainNpcCounter->text, "3") << "the choice, not the 7 owned";
    // The argument is how many are left, not how many fell: with 3 brought, two deaths would leave
    // 1.
    EventManager::RaiseOnNpcDied(2);
    EXPECT_EQ(hud->textRemainNpcCounter->text, "x 2");
}

TEST_F(AllyCounterTest, HiddenOutsideDefenceLevels) {
    session->gameplayType = GameplayType::Elimination;
    NpcManager::instance.NpcCountToUse(3);
    hud->Show();
    Frames(1);
    EXPECT_FALSE(hud->objectRemainNpc->activeSelf());
}

}  // namespace
