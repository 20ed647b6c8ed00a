// The first-run scene's manager: the keep-moving reminder after a hit, and the drill's lent grenades.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "tutorial/BasicTutorialManager.h"
#include "tutorial/TutorialArena.h"
#include "tutorial/TutorialTestKit.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/MessagePopupView.h"

namespace {

// Holds a HUD world with one view, the message popup, plus a stick input the tests write by hand
// and the manager under test. The manager is added last, so the popup view and the input are
// already there when it comes to life.
class BasicTutorialManagerTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        views = MakeManager<GameplayUIManager>("Canvas", {"MessagePopupView"});
        platform::GameObject* inputs = world->CreateGameObject("InputManager");
        input = inputs->AddComponent<zintra_test::SticksInput>();
        inputs->AddComponent<InputManager>()->input = input;
        basic = world->CreateGameObject("BasicTutorialManager")->AddComponent<BasicTutorialManager>();
        Frames(1);
    }
    // Reads the popup view itself, so a message from elsewhere in that view would count as a
    // reminder too.
    bool Reminded() const { return views->GetView<MessagePopupView>()->IsActive(); }

    GameplayUIManager* views = nullptr;
    zintra_test::SticksInput* input = nullptr;
    BasicTutorialManager* basic = nullptr;
};

}  // namespace

// The hits pass health as a fraction: 1 shows nothing, 0.8 brings the reminder up, 0.6 arrives
// while it is still showing, and 0.4 comes after it has gone.
TEST_F(BasicTutorialManagerTest, AHitBringsTheReminderUntilThePlayerMovesAndAgainAtTheNextHit) {
    EventManager::RaiseOnPlayerTakeDamage(1);
    Frames(2);
    EXPECT_FALSE(Reminded()) << "full health is the level's start, not a hit";
    EventManager::RaiseOnPlayerTakeDamage(0.8f);
    RunFor(3);
    EXPECT_TRUE(Reminded()) << "it stays while the player stands";
    EventManager::RaiseOnPlayerTakeDamage(0.6f);  // no second reminder over the first
    // The stick keeps this value until it is written again, so it has to go back to {0, 0} before
    // the last hit. Otherwise the player would still be moving when that reminder is due.
    input->move = {0, 1};
    RunFor(0.5);
    EXPECT_FALSE(Reminded());
    EXPECT_FALSE(basic->IsExtraTutorialShown());
    input->move = {0, 0};
    EventManager::RaiseOnPlayerTakeDamage(0.4f);
    RunFor(0.5);
    EXPECT_TRUE(Reminded()) << "a later hit brings it again";
}

TEST_F(BasicTutorialManagerTest, TheDrillLendsThreeGrenadesAndHandsTheRecordBackAsItWas) {
    struct Case {
        bool unlocked;
        int count;
    };
    // The three records are a locked weapon with no grenades, a locked one with some, and an
    // unlocked one with 7. A record may already hold more than the drill lends, which is why the
    // count is checked with "at least".
    for (const Case& c : {Case{false, 0}, Case{false, 3}, Case{true, 7}}) {
        SCOPED_TRACE(c.count);
        auto& grenade = data->playerData.extraWeapons.front();
        grenade.isUnlocked = c.unlocked;
        grenade.count = c.count;
        auto* arena = world->CreateGameObject("Arena")->AddComponent<TutorialArena>();
        EXPECT_TRUE(grenade.isUnlocked);
        EXPECT_GE(grenade.count, TutorialArena::kDrillGrenades);
        grenade.count = 0;  // all thrown in the drill
        // The count was set to 0 just above, so getting c.count back shows that the arena kept its
        // own copy of the record from before the loan.
        arena->RestoreRecord();
        EXPECT_EQ(grenade.isUnlocked, c.unlocked);
        EXPECT_EQ(grenade.count, c.count);
        platform::DestroyImmediate(arena->gameObject());
        EXPECT_EQ(grenade.count, c.count) << "restored once only";
    }
}
