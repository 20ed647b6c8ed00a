#pragma once
// The rest area as the game reaches it: the start-up scene and the menu, then "RestArea" loaded
// through the application manager with a visit reason, over a pinned wall clock.
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "restarea/BarMan.h"
#include "restarea/FoodSelectionView.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaUIManager.h"
#include "session/GameManager.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/LoadingView.h"
#include "ui/views/GlobalUIManager.h"

namespace zintra_test {

class RestAreaTest : public GameWorldTest {
protected:
    // A Wednesday and the Sunday after it, at noon.
    static platform::DateTime Wednesday() { return platform::WallClock::FromLocal({2026, 6, 10, 12, 0, 0}); }
    static platform::DateTime Sunday() { return platform::WallClock::FromLocal({2026, 6, 14, 12, 0, 0}); }

    RestAreaTest() {
        platform::DataPaths::Configure(dir.path());
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        platform::RunOptions options;
        options.headless = true;
        platform::InstallEngineSystems(*world, options, false);
        platform::WallClock::SetFixed(Wednesday());
        platform::UrlOpener::SetRecordOnly(true);
        platform::PlayerPrefs::SetInt("BasicTutorial", 0);
        // Past the rest area's own tutorial, which holds back the leave button and the food menu;
        // the tests of that tutorial take the mark away again.
        platform::PlayerPrefs::SetInt("Restarea", 0);
    }
    ~RestAreaTest() override {
        world.reset();
        platform::AnalyticsWriter::ShutdownShared();
        platform::DataPaths::Reset();
        platform::WallClock::UseSystem();
        platform::Time::timeScale = 1;
        RestAreaUIManager::tutorialRunning = nullptr;
    }

    platform::SceneManager& scenes() { return *world->GetSystem<platform::SceneManager>(); }
    std::string Scene() { return scenes().activeSceneName(); }
    void RunUntilLoaded() {
        auto* loading =
            GlobalUIManager::_instance ? GlobalUIManager::_instance->GetView<LoadingView>() : nullptr;
        for (int i = 0; i < 900 && (scenes().isLoading() || (loading && loading->IsActive())); ++i) Frames(1);
    }

    // The menu with `lives` energy and `coins`, then the rest area for `reason`.
    void Visit(RestAreaVisitReason reason, int lives = 8, int coins = 200) {
        platform::PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, lives);
        scenes().LoadScene("Startup");
        RunUntilLoaded();
        ASSERT_EQ(Scene(), "Main Scene");
        DataManager::_instance->playerData.coin = coins;
        GameManager::_instance->LoadRestAreaScene(reason);
        RunUntilLoaded();
        ASSERT_EQ(Scene(), "RestArea");
        Frames(3);  // the character's weapons are put away on its second frame
    }

    RestArea* Area() const { return RestArea::Instance; }
    Player* Character() const { return RestArea::Instance->_player.get(); }
    FoodSelectionView* Menu() const { return RestAreaUIManager::Find<FoodSelectionView>(); }
    int Lives() const { return LivesSystem::Instance->GetCurrentLives(); }
    int Coins() const { return DataManager::_instance->playerData.coin; }
    std::string PopupText() const {
        auto* popup = GlobalUIManager::Find<MessagePopupView>();
        return popup && popup->IsActive() ? popup->textPopupDetail->text : std::string();
    }
    template <class T> T* At(const std::string& path) const {
        platform::GameObject* go = world->FindByPath(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Press(const std::string& path) {
        platform::GameObject* go = world->FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
        go->GetComponent<platform::Button>()->Press();
    }
};

}  // namespace zintra_test
