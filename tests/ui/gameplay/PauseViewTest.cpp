/*
 * Checks that the pause view stops and restarts game time, and that the back button reaches
 * whichever view is on top of the shared BackButtonStack. Views join the stack when shown and
 * leave it when closed, so the order of showing decides what Back does.
 */
#include "platform/core/Time.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

namespace {

class PauseViewTest : public zintra_test::HudTest {};

TEST_F(PauseViewTest, PauseFreezesTimeAndResumeRestoresIt) {
    auto* manager = MakeManager<GlobalUIManager>("PauseCanvas", {"GamePauseView"});
    auto* view = manager->GetView<GamePauseView>();
    ASSERT_NE(view, nullptr);
    view->Show();
    EXPECT_EQ(platform::Time::timeScale, 0);
    RunFor(0.5);  // the pause view animates in real time
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(BackButtonStack::Count(), 1u);
    BackButtonStack::Back();  // Escape resumes
    EXPECT_EQ(platform::Time::timeScale, 1);
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(BackButtonStack::Count(), 0u);
}

TEST_F(PauseViewTest, EscapeDuringPlayPausesAndAgainResumes) {
    auto* pause = MakeManager<GlobalUIManager>("PauseCanvas", {"GamePauseView"})->GetView<GamePauseView>();
    auto* hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(hud, nullptr);
    hud->Show();
    // Only the HUD is on the stack here, so Back pauses; the pause view then lies above it and
    // takes the next Back.
    BackButtonStack::Back();
    EXPECT_TRUE(pause->IsActive());
    EXPECT_EQ(platform::Time::timeScale, 0);
    RunFor(0.5);
    BackButtonStack::Back();  // the pause view is on top now: this resumes
    EXPECT_EQ(platform::Time::timeScale, 1);
    hud->Hide();
    EXPECT_EQ(BackButtonStack::Count(), 0u);  // a hidden HUD pauses nothing
}

}  // namespace
