// The HUD in a defence level: the seconds left under the mission title, and the structure's bar
// following its hits.
#include "levels/DefenceStructure.h"
#include "levels/LevelDefenceStructureChange.h"
#include "platform/ui/Image.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

namespace {

// The tests drive real level and structure components by hand and read the result from the HUD's
// own widgets, so they cover the whole way from the game's side to the screen.
class DefenceHudTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        session = world->CreateGameObject("Session")->AddComponent<GameplayGameManager>();
        session->gameplayType = GameplayType::DefenceStructure;
        session->gameState = GameState::GAMEPLAY;
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        hud->Show();
        level = world->CreateGameObject("Level")->AddComponent<LevelDefenceStructureChange>();
        level->gameplayType = GameplayType::DefenceStructure;
        level->isLevelStart = true;
    }
    std::string Details() const { return hud->textMissionDetails->text; }

    GameplayGameManager* session = nullptr;
    GameplayView* hud = nullptr;
    LevelDefenceStructureChange* level = nullptr;
};

TEST_F(DefenceHudTest, TheSecondsLeftAreGroupedAndTheNumberGoesWhenItRoundsToNothing) {
    // 61.4 rounds to 61, while 0.3 rounds to 0 and its digits are dropped, which leaves the two
    // spaces that stood around the number.
    const std::pair<float, const char*> cases[] = {
        {1200.2f, "Time left : 1,200 s"}, {61.4f, "Time left : 61 s"}, {0.3f, "Time left :  s"}};
    for (const auto& [left, text] : cases) {
        // Both fields are set afresh for each case, so none depends on what the check before it
        // left behind.
        level->defenceStructureBuildTime = left;
        level->tempTimer = 0;
        level->CheckForLevelCompletion();
        EXPECT_EQ(Details(), text) << left;
    }
}

TEST_F(DefenceHudTest, TheStructureBarFollowsItsHealth) {
    platform::GameObject* go = world->CreateGameObject("Tower");
    // Kept inactive until maxHealth is set, so the structure first becomes active with its 400 in
    // place.
    go->SetActive(false);
    auto* tower = go->AddComponent<DefenceStructure>();
    tower->maxHealth = 400;
    go->SetActive(true);
    // 400 - 100 leaves 300, and 300 / 400 is the 0.75 expected of the fill.
    tower->TakeDamage(100);
    RunFor(1);  // the trailing fill catches up
    EXPECT_NEAR(hud->imageDefenceStructureHealthFill->fillAmount, 0.75f, 1e-4f);
}

}  // namespace
