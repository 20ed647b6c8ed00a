// Views that stop the game share the time scale: time runs only when none of them is open.
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "ui/gameplay/EnemyIntroView.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/TimeFreeze.h"
#include "ui/gameplay/WeaponWheelView.h"

using platform::Time;

namespace {

// Puts the pause view under a global manager and the wheel and enemy introduction under a gameplay
// manager, so the tests cover freezes shared across two separate managers.
class TimeFreezeTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        pause = MakeManager<GlobalUIManager>("PauseCanvas", {"GamePauseView"})->GetView<GamePauseView>();
        auto* gameplay = MakeManager<GameplayUIManager>("Canvas", {"WeaponWheelView", "EnemyIntroView"});
        wheel = gameplay->GetView<WeaponWheelView>();
        intro = gameplay->GetView<EnemyIntroView>();
        ASSERT_TRUE(pause && wheel && intro);
    }
    // A failed ASSERT here leaves only this helper, not the calling test; the message names the
    // missing path.
    void Press(BaseView* view, const char* path) {
        platform::Transform* t = view->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->GetComponent<platform::Button>()->Press();
    }
    GamePauseView* pause = nullptr;
    WeaponWheelView* wheel = nullptr;
    EnemyIntroView* intro = nullptr;
};

TEST_F(TimeFreezeTest, ResumingThePauseOverAnOpenWheelKeepsTheGameStoppedUntilTheWheelCloses) {
    wheel->Show();
    pause->Show();
    RunFor(0.5);
    Press(pause, "Panel/ResumeButton");
    RunFor(0.5);
    EXPECT_FALSE(pause->IsActive());
    EXPECT_TRUE(wheel->IsActive());
    // Resuming gives up only the pause view's hold, so the scale must stay 0 while the wheel keeps
    // its own.
    EXPECT_EQ(Time::timeScale, 0) << "the wheel is still open";
    wheel->OnCloseButtonClick();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(TimeFreezeTest, TheIntroductionAndThePauseCloseInEitherOrder) {
    // Both closing orders run in one world, so the second round also depends on the first having
    // released everything.
    for (bool pauseFirst : {true, false}) {
        intro->ShowView(BehaviourAllClassEnemyType::Garoo);
        pause->Show();
        RunFor(0.5);
        if (pauseFirst)
            pause->OnResumeButtonClick();
        else
            Press(intro, "Panel/Hide");
        // Checked right after the first close, with the other view still open: one hold remains
        // whichever went first.
        EXPECT_EQ(Time::timeScale, 0) << pauseFirst;
        RunFor(0.5);
        if (pauseFirst)
            Press(intro, "Panel/Hide");
        else
            pause->OnResumeButtonClick();
        EXPECT_EQ(Time::timeScale, 1) << pauseFirst;
        RunFor(0.5);
        // No hold may be left over, or the next round would never get back to a scale of 1.
        EXPECT_EQ(TimeFreeze::HeldCount(), 0u);
    }
}

TEST_F(TimeFreezeTest, AFreezeCountsOnceAndEndsWithItsOwner) {
    {
        TimeFreeze a;
        a.Hold();
        // A second Hold by the same owner must not add to the count, or a single release would
        // leave the game frozen.
        a.Hold();
        EXPECT_EQ(TimeFreeze::HeldCount(), 1u);
        TimeFreeze copy = a;
        EXPECT_FALSE(copy.IsHeld()) << "a copied view holds nothing yet";
        wheel->Hide();  // closing a view that was not open lets nothing run
        EXPECT_EQ(Time::timeScale, 0);
    }
    // Leaving the block destroys both objects without an explicit release; only the held one had
    // anything to give back.
    EXPECT_EQ(Time::timeScale, 1) << "the owner is gone";
}

TEST_F(TimeFreezeTest, GoingHomeFromThePauseOverAnOpenWheelLetsTimeRunBeforeTheSceneLoads) {
    wheel->Show();
    pause->Show();
    // Unlike resuming, going home drops every hold, including that of the wheel, which is still
    // open.
    pause->OnHomeButtonClick();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(TimeFreeze::HeldCount(), 0u);
    // The wheel's hold is already gone, so hiding it now must neither upset the count nor change
    // the scale.
    wheel->Hide();
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
