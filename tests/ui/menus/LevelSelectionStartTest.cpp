// Starting the current level from its button in the real menu scene: the energy point goes only
// after the top bar's animation second, and then the level scene is loaded.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/Constants.h"
#include "core/EventManager.h"
#include "core/LivesSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/DataPaths.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "support/GameWorldTest.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/SelectionTypes.h"

using platform::PlayerPrefs;

namespace {

// Runs with the full set of engine systems, headless, and loads real scenes instead of building a
// small world by hand.
class LevelSelectionStartTest : public zintra_test::GameWorldTest {
protected:
    LevelSelectionStartTest() {
        // Data paths are pointed at the test's own directory before the engine systems are
        // installed, so files written through them go there.
        platform::DataPaths::Configure(dir.path());
        PlayerPrefs::SetInt("BasicTutorial", 0);
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        RegisterMainMenuTypes();
        RegisterSelectionTypes();
        platform::RunOptions options;
        options.headless = true;
        platform::InstallEngineSystems(*world, options, false);
    }
    ~LevelSelectionStartTest() override {
        // The world is destroyed before the shared analytics writer is shut down and the paths are
        // reset, so its objects and systems can still use both while they go.
        world.reset();
        platform::AnalyticsWriter::ShutdownShared();
        platform::DataPaths::Reset();
    }
    platform::SceneManager& scenes() { return *world->GetSystem<platform::SceneManager>(); }

    // Two frames let a requested load begin before isLoading is polled. The wait is capped at 600
    // frames, so a load that never ends fails the test's later checks instead of hanging it.
    void RunUntilLoaded() {
        Frames(2);
        for (int i = 0; i < 600 && scenes().isLoading(); ++i) Frames(1);
        RunFor(1.5);  // the loading view's last stretch
    }
    // The menu's level selection; made from its template when the scene does not hold one yet.
    LevelSelectionView* Selection() {
        if (auto* go = world->FindByPath("Canvas/LevelSelectionView"))
            return go->GetComponent<LevelSelectionView>();
        auto* canvas = world->FindByPath("Canvas");
        auto* go = platform::Instantiate(
            *platform::AssetDatabase::LoadTemplate("templates/ui/LevelSelectionView.json"),
            canvas ? canvas->transform() : nullptr);
        return go->GetComponent<LevelSelectionView>();
    }
};

TEST_F(LevelSelectionStartTest, TheCurrentLevelTakesOnePointAfterOneSecondAndLoadsTheGameplayScene) {
    scenes().LoadScene("Startup");
    RunUntilLoaded();
    ASSERT_EQ(scenes().activeSceneName(), Constants::MAIN_SCENE);
    ASSERT_NE(LivesSystem::Instance, nullptr);
    const int before = LivesSystem::Instance->GetCurrentLives();
    // At least one point is needed, since the level would otherwise not start and nothing could be
    // taken.
    ASSERT_GT(before, 0);

    LevelSelectionView* view = Selection();
    ASSERT_NE(view, nullptr);
    view->Show();
    Frames(1);
    // Names count from 1, so this is the first level of the first zone, the current one for a new
    // record.
    auto* first = view->transform()->Find("Scroll/Viewport/Content/ZoneItem_1/Levels/LevelItem_1_1");
    ASSERT_NE(first, nullptr);
    first->gameObject()->GetComponent<platform::Button>()->Press();

    // The checks at 0.9 s and at about 1.1 s bracket the one-second wait: before it nothing has
    // changed, after it the point is gone and loading has begun.
    RunFor(0.9);
    EXPECT_EQ(LivesSystem::Instance->GetCurrentLives(), before);
    EXPECT_EQ(scenes().activeSceneName(), Constants::MAIN_SCENE);
    EXPECT_FALSE(scenes().isLoading());
    RunFor(0.2);
    EXPECT_EQ(LivesSystem::Instance->GetCurrentLives(), before - 1);
    // The load may still be running or already finished after 0.2 s, so either state is accepted.
    EXPECT_TRUE(scenes().isLoading() || scenes().activeSceneName() == Constants::GAMEPLAY_SCENE);
    EXPECT_TRUE(PlayerPrefs::HasKey("PDATA")) << "the record is saved before the level scene loads";
}

}  // namespace
