/*
 * Tests the revive offer from price to outcome on a test HUD: paying coins, a reward that arrives
 * twice, and closing. The fixture pairs the view with a session object, and the tests read the
 * result from that session's game state and the player record. Each test sets the game state
 * itself where it matters, since the state is what tells a revive from a refusal.
 */
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/ReviveView.h"

namespace {

class ReviveViewTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        view = MakeManager<GameplayUIManager>("Canvas", {"ReviveView"})->GetView<ReviveView>();
        ASSERT_NE(view, nullptr);
        platform::GameObject* go = world->CreateGameObject("GameplayGameManager");
        session = go->AddComponent<GameplayGameManager>();
    }
    ReviveView* view = nullptr;
    GameplayGameManager* session = nullptr;
};

TEST_F(ReviveViewTest, CoinsReviveOnlyWithTheFullPrice) {
    struct Case {
        int coins;
        bool revived;
        int left;
    } cases[] = {{100, true, 0}, {99, false, 99}, {250, true, 150}};
    for (const auto& c : cases) {
        data->playerData.coin = c.coins;
        // Reset in each round, so GAMEPLAY afterwards can only come from this round's click and
        // not from an earlier revive.
        session->gameState = GameState::NONE;
        view->Show();
        RunFor(0.5);
        EXPECT_EQ(Label(view, "Panel/CoinButton/Coins"), "100");
        view->OnCoinButtonClick();
        EXPECT_EQ(data->playerData.coin, c.left);
        EXPECT_EQ(session->gameState == GameState::GAMEPLAY, c.revived) << c.coins;
        if (!c.revived) {
            EXPECT_EQ(PopupText(), Constants::MSG_NOT_ENOUGH_COIN);
            EXPECT_TRUE(view->IsActive()) << "the offer stays open";
            view->Hide();
        }
        RunFor(5);  // the revive's own "Reviving" message leaves the popup free again
    }
}

TEST_F(ReviveViewTest, OneOfferRevivesOnce) {
    data->playerData.level = 4;
    view->Show();
    view->RevivePlayer();
    EXPECT_EQ(session->gameState, GameState::GAMEPLAY);
    // The expected lose level is one above the stored level: 4 in the record gives 5 here.
    EXPECT_EQ(GameplayGameManager::LastLoseLevel(), 5);
    session->gameState = GameState::NONE;
    // The state is put back to NONE first, so a second revive would show up as GAMEPLAY.
    view->RevivePlayer();  // a late second reward
    EXPECT_EQ(session->gameState, GameState::NONE);
}

TEST_F(ReviveViewTest, ClosingFailsTheLevel) {
    session->gameState = GameState::GAMEPLAY;
    view->Show();
    RunFor(0.5);
    view->OnCloseButtonClick();
    EXPECT_EQ(session->gameState, GameState::NONE);
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

}  // namespace
