/*
 * Checks how the ad manager shares requests between two networks, when it allows an interstitial
 * and what a watched ad gives the player. The fixture builds a world with game data, analytics and
 * a manager over two scripted networks, which append their requests to one shared list in call
 * order. Those networks do not report a finished ad, so the tests call the watched handlers
 * themselves after setting a reason or going through a view. Outcomes are read from the log lines,
 * the player data and the event file on disk.
 */
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/EventLogService.h"
#include "platform/services/GameAnalyticsService.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "services/AdTypes.h"
#include "services/AnalyticsManager.h"
#include "services/BaseAdNetwork.h"
#include "services/ServicesAnalyticsTypes.h"
#include "support/GameWorldTest.h"
#include "ui/UiTypes.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/MainView.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIManager.h"

namespace {

using nlohmann::json;
using platform::GameObject;

// A network whose readiness the test sets; it notes every request it gets.
class ScriptedNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(ScriptedNetwork)
public:
    // Doubles as the answer to both kinds of request. A request is noted whether or not it
    // succeeds, so the list shows whose turn it was even on failure.
    bool ready = true;
    // Points at the fixture's list and must be set before the first request; Network() does that.
    std::vector<std::string>* calls = nullptr;
    std::string label;
    bool ShowRewardedAd() override {
        calls->push_back(label + ":rewarded");
        return ready;
    }
    bool ShowInterstitialAd() override {
        calls->push_back(label + ":interstitial");
        return ready;
    }
};

class AdManagerTest : public zintra_test::GameWorldTest {
protected:
    // The shared analytics writer is shut down and the paths are pointed at this test's folder
    // before the analytics object exists, so the events land in a file that belongs to this test
    // alone. Types are registered before components of those types are added.
    void SetUp() override {
        platform::AnalyticsWriter::ShutdownShared();
        platform::GameAnalyticsService::Reset();
        platform::DataPaths::Configure(dir.path());
        platform::RegisterEngineTypes();
        RegisterViewTypes();
        RegisterAnalyticsTypes();
        RegisterAdTypes();
        sink = platform::Log::AddSink(
            [this](platform::Log::Level, std::string_view line) { logs.emplace_back(line); });

        // Created switched off, so the game data is loaded before the component wakes up on
        // activation.
        auto* data = Inactive("DataManager")->AddComponent<DataManager>();
        data->gameData.Load("config/GameData.json");
        data->gameObject()->SetActive(true);
        world->CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();

        google = Network("Google");
        fb = Network("Fb");
        GameObject* go = Inactive("AdManager");
        ads = go->AddComponent<AdManager>();
        // Both networks are assigned while the manager's object is still inactive, so they are in
        // place when it is activated.
        ads->googleAdNetwork = google;
        ads->fbAdNetwork = fb;
        go->SetActive(true);
    }
    // The sink goes first because its lambda writes into this fixture. The world is destroyed
    // while the writer and the test's paths still exist, and the paths are reset last.
    void TearDown() override {
        platform::Log::RemoveSink(sink);
        world.reset();
        platform::AnalyticsWriter::ShutdownShared();
        platform::DataPaths::Reset();
    }

    // For components that need fields filled in before they wake; the caller switches the object
    // on when they are ready.
    GameObject* Inactive(const std::string& name) {
        GameObject* go = world->CreateGameObject(name);
        go->SetActive(false);
        return go;
    }
    ScriptedNetwork* Network(const std::string& label) {
        auto* n = world->CreateGameObject(label)->AddComponent<ScriptedNetwork>();
        n->label = label;
        n->calls = &calls;
        return n;
    }
    void SetProgress(int zone, int level) {
        DataManager::_instance->playerData.zone = zone;
        DataManager::_instance->playerData.level = level;
    }
    // Flushes first so that queued events reach the file. The file is read from its start, so the
    // result holds every event of the test so far, in the order written.
    std::vector<std::string> EventNames() {
        AnalyticsManager::Flush();
        std::vector<std::string> names;
        std::ifstream in(platform::DataPaths::StateDir() / platform::EventLogService::kFileName);
        for (std::string line; std::getline(in, line);) names.push_back(json::parse(line)["name"]);
        return names;
    }
    // Compares whole lines, so extra text before or after the message makes it fail.
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    platform::Log::SinkId sink = 0;
    std::vector<std::string> logs;
    std::vector<std::string> calls;
    ScriptedNetwork* google = nullptr;
    ScriptedNetwork* fb = nullptr;
    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, NetworksTakeTurnsOverBothKindsAndFailedRequests) {
    // Level 5 of zone 0 is one where interstitials are allowed; on a refused level the third
    // request would not reach a network.
    SetProgress(0, 5);
    EXPECT_TRUE(ads->ShowAd(WatchReson::FreeCoin));
    EXPECT_TRUE(ads->ShowAd(WatchReson::FreeEnergy));
    EXPECT_TRUE(ads->ShowInterstitialAd(WatchResonInterstitial::LevelSuccessNext));
    google->ready = false;
    fb->ready = false;
    EXPECT_FALSE(ads->ShowAd(WatchReson::Revive));  // nothing ready: still counts as fb's turn
    EXPECT_FALSE(ads->ShowAd(WatchReson::Revive));
    // The counter runs from 0 to 4 over the five requests: even values go to Google and odd ones
    // to Fb. The interstitial takes turn 2, between the rewarded ads, so both kinds share one
    // sequence.
    EXPECT_EQ(calls, (std::vector<std::string>{"Google:rewarded", "Fb:rewarded", "Google:interstitial",
                                               "Fb:rewarded", "Google:rewarded"}));
    EXPECT_EQ(ads->counter, 5);
    EXPECT_EQ(ads->watchReson, WatchReson::Revive);
}

struct EligibilityCase {
    int zone, level;
    bool allowed;
};

TEST_F(AdManagerTest, InterstitialOnlyFromTheThirdLevelOfTheFirstZone) {
    // Levels count from zero, so level 2 is the third. The last row shows that reaching level 2
    // does not help outside zone 0.
    const EligibilityCase cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {0, 19, true},
                                     {1, 0, false}, {1, 5, false}, {3, 2, false}};
    int attempts = 0;
    for (const auto& c : cases) {
        SetProgress(c.zone, c.level);
        // A refused request must not use up a network's turn, so the counter is compared row by
        // row.
        const int counterBefore = ads->counter;
        EXPECT_EQ(ads->ShowInterstitialAd(WatchResonInterstitial::LevelFailRetry), c.allowed)
            << "zone " << c.zone << " level " << c.level;
        EXPECT_EQ(ads->counter, counterBefore + (c.allowed ? 1 : 0));
        // The reason is stored even when the request is refused.
        EXPECT_EQ(ads->watchResonInterstitial, WatchResonInterstitial::LevelFailRetry);
        attempts += c.allowed ? 1 : 0;
    }
    // Two of the seven rows are allowed, so two attempt events are expected; refusals leave no
    // event.
    const auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "InterstitialAdAttempt"), attempts);
}

struct RewardCase {
    WatchReson reason;
    const char* logLine;
    const char* event;  // "" when nothing is reported
};

TEST_F(AdManagerTest, EachRewardLogsAndReportsItsSuccess) {
    const RewardCase cases[] = {
        {WatchReson::FreeCoin, "Free Coins Ad Watched", "AdForFreeCoinSuccess"},
        {WatchReson::DoubleCoin, "Double Coins Ad Watched", "AdForDoubleCoinSuccess"},
        {WatchReson::FreeEnergy, "Free Energy Ad Watched", "AdForFreeEnergySuccess"},
        {WatchReson::Revive, "Revive Ad Watched", "ReviveSuccess"},
        {WatchReson::SpinWheel, "Spin wheel Ad watched", ""},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // Setting the reason directly skips ShowAd, so no click or request event mixes with the
        // success events being compared.
        ads->watchReson = c.reason;
        ads->OnRewardedAdWatched();
        EXPECT_TRUE(Logged(c.logLine)) << c.logLine;
        // Tests the first character: the empty string of the spin wheel row begins with its
        // terminator, so nothing is expected for it.
        if (*c.event) expected.push_back(c.event);
    }
    EXPECT_EQ(EventNames(), expected);
}

TEST_F(AdManagerTest, DoubleCoinWithNoEndViewGrantsNothingButIsReported) {
    // There is no end view in this world to take the doubled coins, so the balance must stay as it
    // is while the success event is still written.
    const int coins = DataManager::_instance->playerData.coin;
    ads->watchReson = WatchReson::DoubleCoin;
    ads->OnRewardedAdWatched();
    EXPECT_EQ(DataManager::_instance->playerData.coin, coins);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"AdForDoubleCoinSuccess"});
}

TEST_F(AdManagerTest, FreeEnergyAtFullEnergyGoesTwoAboveTheMaximum) {
    GameObject* go = Inactive("LivesSystem");
    auto* lives = go->AddComponent<LivesSystem>();
    // Set before activation so the lives start at this maximum. The reward then adds 2 to 8 and
    // gives 10, which shows that it is not capped.
    lives->maxLives = 8;
    go->SetActive(true);
    ASSERT_EQ(lives->GetCurrentLives(), 8);

    GameObject* popupObject = Inactive("MessagePopupView");
    auto* label = world->CreateGameObject("Text", popupObject->transform())->AddComponent<platform::Text>();
    auto* popup = popupObject->AddComponent<MessagePopupView>();
    popup->textPopupDetail = label;
    GameObject* managerObject = Inactive("GlobalUIManager");
    managerObject->AddComponent<GlobalUIManager>()->views = {popup};
    managerObject->SetActive(true);

    // The energy is the ad manager's to give, the message the continuation of the view that asked.
    auto* noEnergy = world->CreateGameObject("NoEnergyView")->AddComponent<NoEnergyView>();
    // Asking through the view puts the reason and the view's continuation in place; the next call
    // then stands for the ad having been watched.
    noEnergy->OnAd();
    ads->OnRewardedAdWatched();
    EXPECT_EQ(lives->GetCurrentLives(), 10);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(label->text, Constants::MSG_AD_FREE_ENERGY);
}

TEST_F(AdManagerTest, FreeCoinsGoToTheMainViewOnlyWhileItIsShown) {
    // The view's own flag counts: under a switched-off parent it stays out of the way of its setup.
    GameObject* holder = Inactive("Canvas");
    auto* mainView = world->CreateGameObject("MainView", holder->transform())->AddComponent<MainView>();
    GameObject* managerObject = Inactive("UIManager");
    managerObject->AddComponent<UIManager>()->views = {mainView};
    managerObject->SetActive(true);
    // A reference, so later checks see the live balance, while the copy below keeps the starting
    // amount.
    int& coins = DataManager::_instance->playerData.coin;
    const int before = coins;

    mainView->OnAdButtonClick();
    ads->OnRewardedAdWatched();
    EXPECT_EQ(coins, before + MainView::kAdFreeCoins);

    // The reason is still FreeCoin, but with the view hidden the second reward adds no coins. Its
    // success is reported all the same, hence two success events after a single click.
    mainView->gameObject()->SetActive(false);
    ads->OnRewardedAdWatched();
    EXPECT_EQ(coins, before + MainView::kAdFreeCoins);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"AdForFreeCoinClick", "AdForFreeCoinSuccess",
                                                      "AdForFreeCoinSuccess"}));
}

TEST_F(AdManagerTest, EachInterstitialContinuationLogsAndReportsItsSuccess) {
    const WatchResonInterstitial reasons[] = {
        WatchResonInterstitial::LevelSuccessNext, WatchResonInterstitial::LevelSuccessHome,
        WatchResonInterstitial::LevelFailRetry, WatchResonInterstitial::LevelFailHome};
    const char* lines[] = {
        "Interstitial for LevelSuccessNext Watched", "Interstitial for LevelSuccessHome Watched",
        "Interstitial for LevelFailRetry Watched", "Interstitial for LevelFailHome Watched"};
    // Reasons and expected lines are paired by position. All four continuations report the same
    // event name, so only the log line tells them apart.
    for (int i = 0; i < 4; ++i) {
        ads->watchResonInterstitial = reasons[i];
        ads->OnInterstitialAdWatched();
        EXPECT_TRUE(Logged(lines[i])) << lines[i];
    }
    EXPECT_EQ(EventNames(), std::vector<std::string>(4, "InterstitialAdSuccess"));
}

TEST_F(AdManagerTest, MissingNetworkIsAFailedRequestNotACrash) {
    // The counter starts at 0, so the first request falls to the missing network and returns
    // false. The turn still passes, and the second request reaches Fb.
    ads->googleAdNetwork = nullptr;
    EXPECT_FALSE(ads->ShowAd(WatchReson::FreeCoin));
    EXPECT_TRUE(ads->ShowAd(WatchReson::FreeCoin));
    EXPECT_EQ(calls, std::vector<std::string>{"Fb:rewarded"});
}

}  // namespace
