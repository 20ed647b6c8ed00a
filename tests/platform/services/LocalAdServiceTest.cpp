/*
 * Runs the local ad service inside a simulated world and checks the callbacks an ad fires, the
 * view it puts on screen and the settings behind both. SetUp fixes the load delay and the showing
 * times, and the waits given to RunFor are chosen to fall just before or just after them. An ad is
 * created, gets its handlers, is loaded, shown and closed; Loaded does the handler and load steps,
 * and Calls records what the ad reported. The settings tests at the end need no world, and one of
 * them changes the process environment.
 */
#include "platform/services/LocalAdService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/LocalAdView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/AdTypes.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"

namespace {

using namespace platform;

// What an ad's handlers were called with, in order.
struct Calls {
    std::vector<std::string> lines;
    // The handlers keep a pointer to this object, so it has to stay in place for as long as the ad
    // can call back. Messages are joined to the event name, as in "failedToLoad:No fill".
    void Attach(LocalAd& ad) {
        ad.onLoaded = [this] { lines.push_back("loaded"); };
        ad.onFailedToLoad = [this](const std::string& m) { lines.push_back("failedToLoad:" + m); };
        ad.onOpening = [this] { lines.push_back("opening"); };
        ad.onFailedToShow = [this](const std::string& m) { lines.push_back("failedToShow:" + m); };
        ad.onClosed = [this] { lines.push_back("closed"); };
        // Only a rewarded ad has a reward handler, so the cast leaves an interstitial with the
        // five above.
        if (auto* rewarded = dynamic_cast<LocalRewardedAd*>(&ad))
            rewarded->onUserEarnedReward = [this] { lines.push_back("reward"); };
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

class LocalAdServiceTest : public zintra_test::WorldTest {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        RegisterViewTypes();
        RegisterAdTypes();
        service = LocalAdService::ForNetwork("google");
        // The values are load delay, fill rate, rewarded duration and interstitial duration: loads
        // take one second and are filled, a rewarded ad runs 5 seconds and an interstitial 3.
        service->settings = LocalAdSettings{"google", 1, 1, 5, 3};
        Time::timeScale = 0;  // everything here runs in real time, as over a paused game
    }
    // The time scale is static, so a 0 left behind would freeze scaled time in the tests that
    // follow.
    void TearDown() override { Time::timeScale = 1; }

    // Waits 1.1 seconds, just past the one-second load delay, and hands back the same pointer with
    // its concrete type. The check is an EXPECT because ASSERT macros need a function returning
    // void. "loaded" is already in calls when this returns.
    template <class Ad> std::shared_ptr<Ad> Loaded(std::shared_ptr<Ad> ad) {
        calls.Attach(*ad);
        ad->LoadAd();
        RunFor(1.1);
        EXPECT_TRUE(ad->IsLoaded());
        return ad;
    }
    // Looked up anew on each call, so null means that no ad view is on screen at that moment.
    GameObject* View() const { return world->FindByPath("LocalAdView"); }
    Button* Close() const {
        GameObject* go = world->FindByPath("LocalAdView/CloseButton");
        return go ? go->GetComponent<Button>() : nullptr;
    }
    // Goes through the service's current view without a null check, so call it only while an ad is
    // showing.
    std::string Countdown() const { return service->view()->textCountdown->text; }

    LocalAdService* service = nullptr;
    Calls calls;
};

TEST_F(LocalAdServiceTest, OneServicePerNetworkOnAPersistentObject) {
    EXPECT_EQ(LocalAdService::ForNetwork("google"), service);
    LocalAdService* other = LocalAdService::ForNetwork("facebook");
    EXPECT_NE(other, service);
    EXPECT_EQ(world->FindByPath("LocalAdService/facebook"), other->gameObject());
    EXPECT_EQ(other->gameObject()->transform()->root()->gameObject()->sceneId(), 0);
}

TEST_F(LocalAdServiceTest, LoadAnswersAfterTheDelayInRealTime) {
    auto ad = service->CreateRewardedAd("unit");
    calls.Attach(*ad);
    ad->LoadAd();
    EXPECT_TRUE(calls.lines.empty()) << "no callback inside the caller's own call";
    // 0.9 and then 0.2 seconds bracket the one-second delay: not ready at 0.9, ready at 1.1. As
    // the time scale is 0, a delay counted in scaled time would not end at all.
    RunFor(0.9);
    EXPECT_FALSE(ad->IsLoaded());
    RunFor(0.2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(calls.lines, std::vector<std::string>{"loaded"});
}

TEST_F(LocalAdServiceTest, NoFillNeverGetsReadyAndSaysWhy) {
    service->settings.fillRate = 0;
    std::vector<std::string> logs;
    // The sink writes to a local vector by reference, so it must be removed before this test
    // returns.
    const auto sink = Log::AddSink([&](Log::Level, std::string_view line) { logs.emplace_back(line); });
    auto ad = service->CreateInterstitialAd("unit-7");
    calls.Attach(*ad);
    ad->LoadAd();
    RunFor(3);
    Log::RemoveSink(sink);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(calls.lines, std::vector<std::string>{"failedToLoad:No fill"});
    EXPECT_NE(
        std::find(logs.begin(), logs.end(), "LocalAdService : google has no interstitial ad to fill unit-7"),
        logs.end());
    // An ad that failed to load refuses to show and puts up no view.
    EXPECT_FALSE(ad->Show());
    EXPECT_EQ(View(), nullptr);
}

struct DurationCase {
    bool rewarded;
    float duration;
    const char* firstText;
    const char* lastText;
};

TEST_F(LocalAdServiceTest, CloseComesOnWhenTheCountdownEnds) {
    const DurationCase cases[] = {{true, 5, "Reward in 5", "Reward earned"},
                                  {false, 3, "Close in 3", "Close now"}};
    for (const auto& c : cases) {
        // Both rounds share one record; clearing it before the ad loads lets the second round
        // count from zero.
        calls.lines.clear();
        std::shared_ptr<LocalAd> ad =
            c.rewarded ? std::shared_ptr<LocalAd>(Loaded(service->CreateRewardedAd("r")))
                       : std::shared_ptr<LocalAd>(Loaded(service->CreateInterstitialAd("i")));
        ASSERT_TRUE(ad->Show());
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->GetComponent<Canvas>()->sortingOrder, 1000);
        EXPECT_EQ(Countdown(), c.firstText);
        ASSERT_NE(Close(), nullptr);
        // For the rewarded ad this stops at 4.9 of 5 seconds, with the button still off; the 0.2
        // seconds further down carry it past the end.
        RunFor(c.duration - 0.1);
        EXPECT_FALSE(Close()->interactable);
        Close()->Press();  // not yet
        Frames(1);
        EXPECT_NE(View(), nullptr);
        RunFor(0.2);
        EXPECT_TRUE(Close()->interactable);
        EXPECT_EQ(Countdown(), c.lastText);
        // The reward comes when the countdown ends, while the view is still open, and does not
        // wait for the close button.
        EXPECT_EQ(calls.Count("reward"), c.rewarded ? 1 : 0);
        EXPECT_EQ(calls.Count("closed"), 0);
        Close()->Press();
        Frames(1);
        EXPECT_EQ(View(), nullptr) << "the view goes when the ad closes";
        EXPECT_EQ(service->shownAd(), nullptr);
        EXPECT_EQ(calls.lines.back(), "closed");
        EXPECT_EQ(calls.Count("opening"), 1);
        EXPECT_FALSE(ad->IsLoaded()) << "an ad is shown once";
    }
}

// The line under the timer counts whole seconds up (a part second shows as the next one) and
// never goes blank: at 0 it says what the player may do now.
TEST_F(LocalAdServiceTest, TheCountdownLineReadsForEveryTimeLeft) {
    const struct {
        bool rewarded;
        float remaining;
        const char* text;
    } rows[] = {
        {true, 5, "Reward in 5"},    {true, 4.2f, "Reward in 5"}, {true, 0.01f, "Reward in 1"},
        {true, 0, "Reward earned"},  {false, 3, "Close in 3"},    {false, 2.5f, "Close in 3"},
        {false, 0.4f, "Close in 1"}, {false, 0, "Close now"},     {false, -0.5f, "Close now"},
    };
    // One rewarded ad serves all the rows, since Begin switches the view between the two wordings.
    // No frame runs inside the loop, so the text read is what SetRemaining left: 4.2 rounds up to
    // "Reward in 5", and -0.5 reads like 0.
    auto ad = Loaded(service->CreateRewardedAd("r"));
    ASSERT_TRUE(ad->Show());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        LocalAdView* view = service->view();
        ASSERT_NE(view, nullptr);
        view->Begin(row.rewarded ? LocalAd::Kind::Rewarded : LocalAd::Kind::Interstitial, 5);
        view->SetRemaining(row.remaining);
        EXPECT_EQ(Countdown(), row.text);
    }
}

TEST_F(LocalAdServiceTest, LeavingEarlyClosesWithoutReward) {
    auto ad = Loaded(service->CreateRewardedAd("r"));
    ASSERT_TRUE(ad->Show());
    RunFor(2);
    // Two of the five seconds have passed, so the ad reports its closing but no reward.
    EXPECT_TRUE(service->CloseShownAd());
    Frames(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(calls.Count("reward"), 0);
    EXPECT_EQ(calls.Count("closed"), 1);
}

TEST_F(LocalAdServiceTest, ShowingWhatIsNotReadyFailsAtTheNextUpdate) {
    auto ad = service->CreateRewardedAd("r");
    calls.Attach(*ad);
    // Show answers false at once, but the handler hears of it only in the next frame, so no
    // callback runs inside the caller's own call.
    EXPECT_FALSE(ad->Show());
    EXPECT_TRUE(calls.lines.empty());
    Frames(1);
    EXPECT_EQ(calls.lines, std::vector<std::string>{"failedToShow:Ad is not loaded"});
}

TEST_F(LocalAdServiceTest, DestroyedAdLeavesTheScreenSilently) {
    auto ad = Loaded(service->CreateRewardedAd("r"));
    ASSERT_TRUE(ad->Show());
    Frames(1);
    ad->Destroy();
    // Six seconds outlast the five-second ad, so a reward or close still pending after Destroy
    // would have arrived by now.
    RunFor(6);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(calls.Count("reward"), 0);
    EXPECT_EQ(calls.Count("closed"), 0);
}

struct FillCase {
    const char* environment;  // null: unset
    float fillRate;
};

TEST(LocalAdSettingsTest, EnvironmentOverridesTheFillRateForTheRun) {
    // A number in range is taken as it is, "2" is cut to 1, and text that is no number, such as
    // "none", leaves the rate at 1, as when unset.
    const FillCase cases[] = {{nullptr, 1}, {"0", 0}, {"0.25", 0.25f}, {"2", 1}, {"none", 1}, {"", 1}};
    for (const auto& c : cases) {
        if (c.environment)
            setenv(LocalAdServiceConfig::kFillRateVariable, c.environment, 1);
        else
            unsetenv(LocalAdServiceConfig::kFillRateVariable);
        const LocalAdSettings settings = LocalAdServiceConfig::For("google");
        EXPECT_FLOAT_EQ(settings.fillRate, c.fillRate) << (c.environment ? c.environment : "unset");
        EXPECT_FLOAT_EQ(settings.rewardedDuration, 5);
        EXPECT_FLOAT_EQ(settings.interstitialDuration, 3);
    }
    // The environment belongs to the whole process, so the last case's value must not reach later
    // tests.
    unsetenv(LocalAdServiceConfig::kFillRateVariable);
}

TEST(LocalAdSettingsTest, OutOfRangeValuesAreBroughtBack) {
    // Negative times rise to 0, a fill rate of 3 drops to 1 and a huge duration is capped at 600
    // seconds.
    LocalAdSettings s{"x", -1, 3, -5, 1e9f};
    s.Sanitize();
    EXPECT_FLOAT_EQ(s.loadDelay, 0);
    EXPECT_FLOAT_EQ(s.fillRate, 1);
    EXPECT_FLOAT_EQ(s.rewardedDuration, 0);
    EXPECT_FLOAT_EQ(s.interstitialDuration, 600);
}

}  // namespace
