// The start-up path through the real scenes: which scene a start goes to, the loading view's
// progress, and the rules of the scene changes.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/RecordJson.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "restarea/RestAreaManager.h"
#include "session/GameManager.h"
#include "session/SceneLoader.h"
#include "support/GameWorldTest.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"

using platform::PlayerPrefs;
using platform::SceneManager;

namespace {

class StartupFlowTest : public zintra_test::GameWorldTest {
protected:
    // The data path is set before the engine systems are installed, so what they store lands in
    // the test's own directory. The engine's and the game's types are registered before any scene
    // that needs them is loaded.
    StartupFlowTest() {
        platform::DataPaths::Configure(dir.path());
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::RunOptions options;
        options.headless = true;
        platform::InstallEngineSystems(*world, options, false);
    }
    ~StartupFlowTest() override {
        // The world goes first, while the analytics writer and the data path that its objects may
        // use still stand. The skip flag is static, so a test that set it would otherwise change
        // the routing in the tests after it.
        world.reset();
        platform::AnalyticsWriter::ShutdownShared();
        Constants::doSkipTutorial = false;
        platform::DataPaths::Reset();
    }
    SceneManager& scenes() { return *world->GetSystem<SceneManager>(); }
    // Works only once the Startup scene is loaded, because that scene brings the GlobalUIManager.
    LoadingView* loading() { return GlobalUIManager::_instance->GetView<LoadingView>(); }

    // Starts the game and runs until the loading view has gone; returns the scene reached.
    std::string Start() {
        scenes().LoadScene("Startup");
        RunUntilLoaded();
        return scenes().activeSceneName();
    }
    void RunUntilLoaded() {
        // Waits for the scene and for the view, as the view stays up for a while after the scene
        // is there. It gives up silently after 600 frames, so callers check the scene they
        // reached.
        for (int i = 0; i < 600 && (scenes().isLoading() || loading()->IsActive()); ++i) Frames(1);
    }
};

// The managers of the start-up scene are checked once, when the game starts; a scene that lacks
// one stops the start with their names instead of failing later wherever one is first used.
TEST_F(StartupFlowTest, AMissingPersistentManagerIsAStartupError) {
    // Runs before Start, while the world has no managers, so the check has to throw.
    try {
        GameManager::CheckPersistentManagers();
        ADD_FAILURE() << "an empty world passed the check";
    } catch (const std::runtime_error& e) {
        // Looks for a part of the message only: the first two missing names in their order,
        // whatever follows them.
        EXPECT_NE(
            std::string(e.what()).find("GameManager : the start-up scene has no DataManager, SceneLoader"),
            std::string::npos)
            << e.what();
    }
    Start();
    EXPECT_NO_THROW(GameManager::CheckPersistentManagers());
}

TEST_F(StartupFlowTest, FirstStartGoesToTheTutorialAndASkipMakesTheNextStartGoToTheMenu) {
    EXPECT_EQ(Start(), "BasicTutorialScene");
    EXPECT_FALSE(PlayerPrefs::HasKey("PDATA"));  // the tutorial load does not save

    auto* skip = world->FindByPath("Canvas/WelcomePanel/SkipTutorialButton");
    ASSERT_NE(skip, nullptr);
    skip->GetComponent<platform::Button>()->Press();
    RunUntilLoaded();
    EXPECT_EQ(scenes().activeSceneName(), "Main Scene");
    // The default of 1 makes a missing key fail here, so only a stored 0 passes.
    EXPECT_EQ(PlayerPrefs::GetInt("BasicTutorial", 1), 0);
    // A fresh record, with what the menu's unlock checks give at level 1: the Pistol on sale and
    // the free Health Kit owned.
    auto fresh = PlayerData::GetDefaultPlayerData(*DataManager::_instance->gameData);
    fresh.GetPlayerWeaponData(WeaponType::Pistol)->isAvailable = true;
    PlayerExtraWeaponData* kit = fresh.GetPlayerExtraWeaponData(ExtraWeaponType::HealthKit);
    kit->isAvailable = kit->isUnlocked = true;
    // Comparing the whole JSON text also catches a change in a field that this test does not name.
    EXPECT_EQ(PlayerPrefs::GetString("PDATA"), platform::ToJsonText(fresh));
}

// Without the skip flag, only a stored 1 or no key at all leads to the tutorial. Any other value,
// such as 7, goes to the menu, and the flag overrides both tutorial cases.
TEST_F(StartupFlowTest, RoutingFollowsTheStoredKeyUnlessTutorialsAreSkipped) {
    struct Case {
        int storedKey;  // -1: absent
        bool skipTutorials;
        const char* scene;
    };
    const Case cases[] = {{-1, false, "BasicTutorialScene"}, {1, false, "BasicTutorialScene"},
                          {0, false, "Main Scene"},          {-1, true, "Main Scene"},
                          {1, true, "Main Scene"},           {7, false, "Main Scene"}};
    for (const auto& c : cases) {
        // Clears what the row before stored; for -1 nothing is written afterwards, which leaves
        // the key absent.
        PlayerPrefs::DeleteAll();
        if (c.storedKey >= 0) PlayerPrefs::SetInt("BasicTutorial", c.storedKey);
        Constants::doSkipTutorial = c.skipTutorials;
        GameManager gm;
        EXPECT_EQ(gm.CheckForTutorial(), std::string(c.scene) == "BasicTutorialScene")
            << c.storedKey << " " << c.skipTutorials;
    }
    // The same rule once more through a real start, not just the routing method.
    Constants::doSkipTutorial = true;
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(Start(), "Main Scene");
    EXPECT_FALSE(PlayerPrefs::HasKey("BasicTutorial"));  // skipping writes no key
}

TEST_F(StartupFlowTest, ProgressStaysAtNinetyUntilTheSceneExistsThenEndsAtHundred) {
    // A stored 0 sends the start to the menu instead of the tutorial.
    PlayerPrefs::SetInt("BasicTutorial", 0);
    scenes().LoadScene("Startup");
    ASSERT_TRUE(loading()->IsActive());
    auto* text = loading()->textProgress.get();
    int before = 0, after = 0;
    bool sceneSeen = false;
    std::string last;
    for (int i = 0; i < 600 && loading()->IsActive(); ++i) {
        Frames(1);
        last = text->text;
        // Skips the eight characters of "Loading " and reads digits up to the space, so "Loading
        // 45 %" gives 45.
        const int n = std::stoi(last.substr(8));
        // While the scene loads the number may not pass 90. Once it exists, each number must be at
        // least the one before.
        if (scenes().isLoading()) {
            EXPECT_LE(n, 90);
            before = std::max(before, n);
        } else {
            sceneSeen = true;
            EXPECT_GE(n, after);  // never goes back
            after = n;
        }
    }
    // Proves that the view was still up for a frame after the scene had loaded, so the second
    // branch really ran.
    EXPECT_TRUE(sceneSeen);
    // Tells a view that closed by itself from a loop that ran out of its 600 frames.
    EXPECT_FALSE(loading()->IsActive());
    EXPECT_EQ(last, "Loading 100 %");
    EXPECT_EQ(loading()->imageProgressFill->fillAmount, 1.0f);
    EXPECT_EQ(loading()->textLevelInfo->text, "Dustwood Outskirts : 1/20");
    // A search backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the hint open.
    EXPECT_EQ(loading()->textHints->text.rfind("Tip : ", 0), 0u);
}

// Only Roam with 0 lives is changed. One life is enough to keep Roam, and Energy stays Energy with
// any of the lives tried.
TEST_F(StartupFlowTest, RestAreaReasonBecomesEnergyOnlyForARoamWithNoEnergy) {
    struct Case {
        RestAreaVisitReason asked;
        int lives;
        RestAreaVisitReason recorded;
    };
    const Case cases[] = {{RestAreaVisitReason::Roam, 0, RestAreaVisitReason::Energy},
                          {RestAreaVisitReason::Roam, 1, RestAreaVisitReason::Roam},
                          {RestAreaVisitReason::Energy, 0, RestAreaVisitReason::Energy},
                          {RestAreaVisitReason::Energy, 8, RestAreaVisitReason::Energy}};
    for (const auto& c : cases) EXPECT_EQ(GameManager::ResolveVisitReason(c.asked, c.lives), c.recorded);
}

TEST_F(StartupFlowTest, FirstSceneLoaderWinsAndManagersArePublished) {
    Start();
    SceneLoader* first = SceneLoader::Instance;
    ASSERT_NE(first, nullptr);
    auto* late = world->CreateGameObject("SecondLoader");
    // The second loader must leave the static Instance alone, which is compared with the pointer
    // taken before it was added.
    late->AddComponent<SceneLoader>();
    EXPECT_EQ(SceneLoader::Instance, first);
    EXPECT_NE(GameManager::_instance, nullptr);
    EXPECT_NE(DataManager::_instance, nullptr);
    EXPECT_NE(RestAreaManager::Instance, nullptr);
}

// The percentage is cut, not rounded: 0.9 times 0.999 is 0.8991, which shows as 89. The level
// counts from zero and is shown plus one, but never above the total, so 20 of 20 stays 20.
TEST(LoadingViewText, ProgressAndLevelInfo) {
    EXPECT_EQ(LoadingView::ProgressText(0.45f), "Loading 45 %");
    EXPECT_EQ(LoadingView::ProgressText(0.0f), "Loading 0 %");
    EXPECT_EQ(LoadingView::ProgressText(0.9f * 0.999f), "Loading 89 %");
    EXPECT_EQ(LoadingView::ProgressText(1.0f), "Loading 100 %");
    EXPECT_EQ(LoadingView::LevelInfo("Frostveil Pass", 0, 20), "Frostveil Pass : 1/20");
    EXPECT_EQ(LoadingView::LevelInfo("Frostveil Pass", 2, 20), "Frostveil Pass : 3/20");
    EXPECT_EQ(LoadingView::LevelInfo("Obsidian Citadel", 20, 20), "Obsidian Citadel : 20/20");  // all won
    EXPECT_EQ(LoadingView::LevelInfo("Frostveil Pass", 2, 12),
              "Frostveil Pass : 3/12");  // the zone's own count
}

}  // namespace
