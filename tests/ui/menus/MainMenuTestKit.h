/*
 * Builds a working main menu for tests without the start-up scene, and gives them ways to press
 * its buttons and read its labels. Setup prepares the process-wide services first, then the player
 * data; a test then creates the global views, and after them the menu scene. Views and managers
 * live in the test's world, so the pointers kept here are valid only until teardown destroys it.
 * Since the services are shared by all tests in the process, teardown puts them back once the
 * world is gone.
 */
#pragma once
// The main menu's views from their shipped templates: the global ones (top bar, popups) under a
// global view manager, the main view under a menu view manager, over the real configuration
// tables, an open key-value store and a pinned wall clock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EnergyTypes.h"
#include "core/EventManager.h"
#include "core/LivesSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameObjects.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/ClaimCoinView.h"
#include "ui/menus/MainView.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/menus/RateusView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIManager.h"

namespace zintra_test {

class MainMenuTest : public WorldTest {
protected:
    using Prefs = platform::PlayerPrefs;

    static platform::DateTime Noon() {
        return platform::WallClock::FromUtc(platform::CivilTime{2026, 6, 10, 12, 0, 0});
    }

    void SetUp() override {
        // The asset root and the component types must be known before the first template is
        // loaded, since templates are built from them.
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        platform::RegisterEngineTypes();
        RegisterViewTypes();
        RegisterEnergyTypes();
        RegisterMainMenuTypes();
        // The store lies in the test's own temporary folder, so each test begins as a new player
        // with nothing saved.
        Prefs::Open(dir.path() / "prefs.sqlite3");
        // A fixed clock does not run on by itself; a test that needs time to pass advances it.
        platform::WallClock::SetFixed(Noon());
        platform::UrlOpener::SetRecordOnly(true);
        // Both are static and may still hold entries from an earlier test.
        EventManager::ClearAll();
        BackButtonStack::Clear();
        // The sink captures this fixture, so it has to be removed before the fixture dies. Only
        // warnings and worse are kept.
        logSink = platform::Log::AddSink([this](platform::Log::Level level, std::string_view line) {
            if (level >= platform::Log::Level::Warn) logged.emplace_back(line);
        });
        data = zintra_test::MakeDataManager(*world, "config/GameData.json", "config/LevelData.json");
    }
    void TearDown() override {
        // The world goes first, so that objects can still reach the store, the events and the log
        // while they are destroyed.
        world.reset();
        platform::Log::RemoveSink(logSink);
        EventManager::ClearAll();
        BackButtonStack::Clear();
        Prefs::Close();
        platform::WallClock::UseSystem();
        // The time scale is global, and a test that paused the game would otherwise freeze the
        // next one.
        platform::Time::timeScale = 1;
    }

    platform::GameObject* Canvas(const char* name) {
        platform::GameObject* c = world->CreateGameObject(name);
        c->AddComponent<platform::RectTransform>();
        c->AddComponent<platform::Canvas>();
        c->AddComponent<platform::CanvasScaler>();
        return c;
    }
    // Takes the bare name: "MainView" becomes templates/ui/MainView.json. The template is
    // dereferenced unchecked, so it must exist.
    platform::GameObject* Load(const std::string& name, platform::GameObject* parent) {
        return platform::Instantiate(*platform::AssetDatabase::LoadTemplate("templates/ui/" + name + ".json"),
                                     parent->transform());
    }

    // The energy meter with `lives` points stored (8 at most, 1800 s each).
    LivesSystem* MakeLives(int lives) {
        // The count is stored and the limits are set before the object becomes active, so the
        // meter starts with all of them. From empty to full takes 8 x 1800 s, four hours.
        Prefs::SetInt(LivesSystem::kNumLivesKey, lives);
        platform::GameObject* go = world->CreateGameObject("LivesSystem");
        go->SetActive(false);
        auto* system = go->AddComponent<LivesSystem>();
        system->maxLives = 8;
        system->timeToNextLife = 1800;
        go->SetActive(true);
        return system;
    }

    // The start-up scene's global views.
    void MakeGlobalViews() {
        MakeGlobalViews({"TopbarView", "NoEnergyView", "ClaimCoinView", "RateusView", "SpinWheelView",
                         "MessagePopupView"});
    }
    // These global views from their templates, under the global view manager.
    void MakeGlobalViews(std::initializer_list<const char*> names) {
        platform::GameObject* canvas = Canvas("GlobalCanvas");
        std::vector<platform::Ref<BaseView>> views;
        // Each view is found through its base type, so one list can hold them all, in the order of
        // the names.
        for (const char* name : names) views.emplace_back(Load(name, canvas)->GetComponent<BaseView>());
        platform::GameObject* managers = world->CreateGameObject("GlobalUI");
        managers->SetActive(false);
        global = managers->AddComponent<GlobalUIManager>();
        global->views = views;
        managers->SetActive(true);
    }

    // The menu scene: creating its manager shows the main view.
    MainView* MakeMainView() {
        // A test may call MakeGlobalViews() with a shorter list first; that choice is then kept.
        if (!global) MakeGlobalViews();
        platform::GameObject* canvas = Canvas("Canvas");
        auto* view = Load("MainView", canvas)->GetComponent<MainView>();
        platform::GameObject* managers = world->CreateGameObject("MenuUI");
        managers->SetActive(false);
        menu = managers->AddComponent<UIManager>();
        menu->views = {view};
        managers->SetActive(true);
        return view;
    }

    // Looks among the global views only and needs them to have been made; the main view is what
    // MakeMainView() returns.
    template <class V> V* View() const { return global->GetView<V>(); }
    MessagePopupView* Popup() const { return View<MessagePopupView>(); }
    std::string PopupText() const { return Popup()->textPopupDetail->text; }
    TopbarView* Topbar() const { return View<TopbarView>(); }
    std::string CoinLabel() const { return Topbar()->textCoin->text; }
    // Goes through the visible hierarchy, so a button the player could not see fails the test
    // instead of being pressed. The fatal checks need a void function and leave only this helper,
    // not the calling test.
    static void Press(BaseView* view, const std::string& path) {
        platform::Transform* t = view->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path << " is hidden";
        t->GetComponent<platform::Button>()->Press();
    }
    bool LoggedSomething(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    // These pointers own nothing.
    DataManager* data = nullptr;
    GlobalUIManager* global = nullptr;
    UIManager* menu = nullptr;
    std::vector<std::string> logged;
    platform::Log::SinkId logSink = 0;
};

}  // namespace zintra_test
