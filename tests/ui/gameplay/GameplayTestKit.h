/*
 * Builds on the temporary store and world of GameWorldTest: SetUp registers the component types,
 * loads the configuration and creates the global manager, after which a test adds the managers and
 * ads it needs. Objects that need wiring are kept inactive until their fields are filled. TearDown
 * destroys the world, then resets the static state that tests may have changed.
 */
#pragma once
// The HUD and the level-end views from their shipped templates over the real configuration
// tables and an open key-value store; a countable ad network stands in for the real ones.
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "enemies/EnemyTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerTypes.h"
#include "services/AdManager.h"
#include "services/BaseAdNetwork.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/HudTypes.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "weapons/WeaponTypes.h"

namespace zintra_test {

// Counts requests rather than successes: a call is counted even when ready is false and the caller
// is told that no ad was shown.
class CountingAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(CountingAdNetwork)
public:
    bool ShowRewardedAd() override {
        ++rewarded;
        return ready;
    }
    bool ShowInterstitialAd() override {
        ++interstitials;
        return ready;
    }
    bool ready = true;
    int rewarded = 0;
    int interstitials = 0;
};

class HudTest : public GameWorldTest {
protected:
    void SetUp() override {
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        // The weapon tables name the gun templates, so their types must be known.
        RegisterWeaponTypes();
        RegisterPlayerTypes();
        RegisterEnemyTypes();
        RegisterHudTypes();
        // The stack is static, so entries left by an earlier test would otherwise still be there.
        BackButtonStack::Clear();
        platform::GameObject* go = world->CreateGameObject("DataManager");
        // Kept inactive until the tables are loaded, so that the component is not switched on with
        // empty data.
        go->SetActive(false);
        data = go->AddComponent<DataManager>();
        data->gameData.Load("config/GameData.json");
        // No zone tables: the level label then shows no zone name, and zone scenery stays unloaded.
        go->SetActive(true);
        global = MakeManager<GlobalUIManager>("GlobalCanvas", {"MessagePopupView"});
    }
    // The world goes here, ahead of the base destructor, so that nothing destroyed with it can
    // alter the stack, time scale or build flag after they are reset. The later reset in the base
    // then finds an empty pointer.
    void TearDown() override {
        world.reset();
        BackButtonStack::Clear();
        platform::Time::timeScale = 1;
        Constants::isProductionBuild = true;
    }

    // Instantiates each named view under a new canvas and hands the list to a manager of type M.
    // The name GameplayView loads templates/ui/GameplayView.json. The manager sits on a separate
    // object that is activated last, when its list is complete.
    template <class M> M* MakeManager(const char* canvasName, std::initializer_list<const char*> names) {
        platform::GameObject* canvas = world->CreateGameObject(canvasName);
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::CanvasScaler>();
        std::vector<platform::Ref<BaseView>> views;
        for (const char* name : names)
            views.emplace_back(platform::Instantiate(*platform::AssetDatabase::LoadTemplate(
                                                         std::string("templates/ui/") + name + ".json"),
                                                     canvas->transform())
                                   ->GetComponent<BaseView>());
        platform::GameObject* managers = world->CreateGameObject(std::string(canvasName) + "Manager");
        managers->SetActive(false);
        auto* manager = managers->AddComponent<M>();
        manager->views = views;
        managers->SetActive(true);
        return manager;
    }

    // The ad manager with one counting network behind both slots.
    CountingAdNetwork* MakeAds() {
        platform::GameObject* go = world->CreateGameObject("AdManager");
        go->SetActive(false);
        auto* network = go->AddComponent<CountingAdNetwork>();
        // Both slots share one network, so its counters add up the requests from either slot.
        auto* ads = go->AddComponent<AdManager>();
        ads->googleAdNetwork = network;
        ads->fbAdNetwork = network;
        go->SetActive(true);
        return network;
    }

    // A hidden popup gives an empty string, so text left from an earlier message is not mistaken
    // for a current one.
    std::string PopupText() const {
        auto* popup = global->GetView<MessagePopupView>();
        return popup->IsActive() ? popup->textPopupDetail->text : "";
    }
    // A missing path is reported as a failure but does not stop the test, hence the empty string
    // returned in that case. An object that is found must carry a Text.
    static std::string Label(BaseView* view, const std::string& path) {
        platform::Transform* t = view->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->GetComponent<platform::Text>()->text : "";
    }

    DataManager* data = nullptr;
    GlobalUIManager* global = nullptr;
};

}  // namespace zintra_test
