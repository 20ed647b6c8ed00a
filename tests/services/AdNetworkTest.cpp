/*
 * Runs the ad manager with its two real network classes on the local ad service, from loading an
 * ad to showing, closing and replacing it. Build sets up the objects, and the tests then let time
 * pass so that ads load and play. Most requests go through the manager, whose counter decides
 * which network answers. Rewards are recognised by one log line, which the fixture counts and
 * stamps with its frame number. The time scale and the build switch are global, so the fixture
 * puts them back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAdView.h"
#include "platform/ui/Button.h"
#include "services/AdManager.h"
#include "services/AdTypes.h"
#include "services/FbAudienceAdNetwork.h"
#include "services/GoogleMobileAdNetwork.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"

namespace {

using platform::GameObject;

// The line the manager logs for a DoubleCoin reward. Tests that count rewards must ask for that
// reason, since other reasons log different text.
constexpr const char* kRewardLine = "Double Coins Ad Watched";

// Notes, in each frame's LateUpdate, how many rewards had reached the game so far.
class RewardProbe : public platform::Component {
    ZINTRA_COMPONENT(RewardProbe)
public:
    const std::vector<std::string>* logs = nullptr;
    std::vector<std::pair<std::int64_t, long>> seen;
    void LateUpdate() override {
        // The frame number is kept with the tally so a test can look up what was known during one
        // particular frame.
        seen.emplace_back(platform::Time::frameCount, std::count(logs->begin(), logs->end(), kRewardLine));
    }
};

// The start-up scene's shape: the ad manager over its two networks, on the local ad service.
class AdNetworkTest : public zintra_test::WorldTest {
protected:
    void SetUp() override {
        platform::RegisterEngineTypes();
        RegisterViewTypes();
        RegisterAdTypes();
        platform::Time::timeScale = 1;
        sink = platform::Log::AddSink([this](platform::Log::Level, std::string_view line) {
            logs.emplace_back(line);
            // Noted while the line is being logged, so the number is that of the frame in which
            // the reward arrived.
            if (line == kRewardLine) rewardFrames.push_back(platform::Time::frameCount);
        });
    }
    void TearDown() override {
        platform::Log::RemoveSink(sink);
        platform::Time::timeScale = 1;
        Constants::isProductionBuild = true;
    }

    // The root stays inactive until the identifiers are loaded and the networks assigned, because
    // the networks choose their identifiers as they start. Constants::isProductionBuild therefore
    // has to be set before this call.
    void Build() {
        GameObject* root = world->CreateGameObject("AdManager");
        root->SetActive(false);
        ads = root->AddComponent<AdManager>();
        GameObject* g = world->CreateGameObject("GoogleMobileAdNetwork", root->transform());
        google = g->AddComponent<GoogleMobileAdNetwork>();
        google->androidAdData.Load("config/AdDataGoogle.json");
        google->androidTestAdData.Load("config/AdDataGoogleTest.json");
        GameObject* f = world->CreateGameObject("FbAudienceAdNetwork", root->transform());
        fb = f->AddComponent<FbAudienceAdNetwork>();
        fb->androidAdData.Load("config/AdDataFacebook.json");
        fb->androidTestAdData.Load("config/AdDataFacebookTest.json");
        fb->testDeviceId = "zintra-dev-device";
        ads->googleAdNetwork = google;
        ads->fbAdNetwork = fb;
        root->SetActive(true);
        Frames(1);  // Start runs on the first frame
    }
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }
    long Rewards() const { return std::count(logs.begin(), logs.end(), kRewardLine); }
    platform::LocalAdService* Service(const char* network) {
        return platform::LocalAdService::ForNetwork(network);
    }
    // Needs an ad on screen that already offers its close button. The extra frames let the close
    // and its callbacks go through before the caller checks anything.
    void CloseAdWithButton() {
        GameObject* close = world->FindByPath("LocalAdView/CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<platform::Button>()->Press();
        Frames(2);
    }

    platform::Log::SinkId sink = 0;
    std::vector<std::string> logs;
    std::vector<std::int64_t> rewardFrames;
    AdManager* ads = nullptr;
    GoogleMobileAdNetwork* google = nullptr;
    FbAudienceAdNetwork* fb = nullptr;
};

TEST_F(AdNetworkTest, BuildSwitchPicksProductionOrTestIdentifiers) {
    struct Case {
        bool production;
        const char* googleApp;
        const char* fbRewarded;
        bool testDevice;
    };
    const Case cases[] = {
        {true, "ca-app-pub-7305628417392650~4820193746", "2839475106283746_2839481936283059", false},
        {false, "ca-app-pub-0000000000000000~0000000000",
         "VID_HD_16_9_15S_APP_INSTALL#2839475106283746_2839481936283059", true},
    };
    for (const auto& c : cases) {
        // The old world is destroyed before its replacement is made and before the switch changes,
        // so no network from the previous row is left when the new ones start.
        world.reset();
        world = std::make_unique<platform::World>();
        Constants::isProductionBuild = c.production;
        Build();
        EXPECT_EQ(google->adData.appId, c.googleApp);
        EXPECT_EQ(fb->adData.rewardedAdId, c.fbRewarded);
        EXPECT_EQ(google->rewardedAd()->adUnitId(), google->adData.rewardedAdId);
        EXPECT_EQ(fb->interstitialAd()->adUnitId(), fb->adData.interstitialAdId);
        // Only the test build registers the device id given in Build, so the count is 1 there and
        // 0 in production.
        EXPECT_EQ(Service("facebook")->testDevices().size(), c.testDevice ? 1u : 0u);
    }
}

TEST_F(AdNetworkTest, NotLoadedAnswersAtOnceAndStartsAReload) {
    Build();
    const auto* firstGoogleAd = google->rewardedAd().get();
    // Build ran a single frame, which is too short for an ad to load. The three requests fall on
    // turns 0, 1 and 2, so Google is asked again after the wait.
    EXPECT_FALSE(ads->ShowAd(WatchReson::DoubleCoin));  // google: still loading
    EXPECT_TRUE(Logged("GoogleMobileAdNetwork : Ad not loaded so trying to load"));
    // A failed show replaces the ad object instead of waiting for the old one, so a pointer held
    // from before no longer names the current ad.
    EXPECT_NE(google->rewardedAd().get(), firstGoogleAd);
    EXPECT_EQ(google->rewardedAd()->state(), platform::LocalAd::State::Loading);
    EXPECT_FALSE(ads->ShowAd(WatchReson::DoubleCoin));  // fb: still loading
    EXPECT_TRUE(Logged("FbAudienceAdNetwork : Ad not loaded so trying to load"));
    RunFor(2);
    EXPECT_TRUE(ads->ShowAd(WatchReson::DoubleCoin));
    EXPECT_TRUE(Logged("GoogleMobileAdNetwork : Ad loaded so showing"));
}

struct GrantCase {
    bool useGoogle;
    bool closeEarly;
    long rewards;
};

TEST_F(AdNetworkTest, GoogleGrantsOnRewardEarnedFbGrantsOnClose) {
    // Closing early costs the reward on Google, which pays when the ad reports it as earned. Fb
    // pays on the close itself, so it gives one reward in both of its rows.
    const GrantCase cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 1}, {false, true, 1}};
    for (const auto& c : cases) {
        world.reset();
        world = std::make_unique<platform::World>();
        logs.clear();
        Build();
        RunFor(2);
        // An odd counter makes the next request Fb's turn.
        if (!c.useGoogle) ads->counter = 1;
        ASSERT_TRUE(ads->ShowAd(WatchReson::DoubleCoin));
        // The ad must still play and close with the time scale at 0, so its timing cannot depend
        // on scaled game time.
        platform::Time::timeScale = 0;  // ads run over a paused game
        if (c.closeEarly) {
            // Two seconds in, Google's reward has not been earned yet; in the other branch 5.2
            // seconds are enough for it.
            RunFor(2);
            Service(c.useGoogle ? "google" : "facebook")->CloseShownAd();
            Frames(2);
        } else {
            RunFor(5.2);
            CloseAdWithButton();
        }
        platform::Time::timeScale = 1;
        EXPECT_EQ(Rewards(), c.rewards)
            << (c.useGoogle ? "google" : "fb") << (c.closeEarly ? " early" : " full");
        EXPECT_EQ(world->FindByPath("LocalAdView"), nullptr);
        RunFor(2);  // a fresh ad after the close
        EXPECT_TRUE(c.useGoogle ? google->ShowRewardedAd() : fb->ShowRewardedAd());
    }
}

TEST_F(AdNetworkTest, RewardReachesTheGameOnlyAtTheEndOfTheFrame) {
    Build();
    auto* probe = world->CreateGameObject("Probe")->AddComponent<RewardProbe>();
    probe->logs = &logs;
    RunFor(2);
    ASSERT_TRUE(ads->ShowAd(WatchReson::DoubleCoin));
    RunFor(5.2);
    // Google has the first turn and pays without the ad being closed, so exactly one reward is
    // expected by now.
    ASSERT_EQ(rewardFrames.size(), 1u);
    const auto rewardFrame = rewardFrames[0];
    // Finds the probe's entry for the frame of the reward. A tally of 0 there means the line was
    // logged after that frame's LateUpdate; a reward delivered earlier in the frame would give 1.
    const auto it = std::find_if(probe->seen.begin(), probe->seen.end(),
                                 [&](const auto& s) { return s.first == rewardFrame; });
    ASSERT_NE(it, probe->seen.end());
    EXPECT_EQ(it->second, 0) << "the reward arrived before the frame's late update";
    EXPECT_TRUE(Logged("HandleRewardedAdRewarded event received."));
}

TEST_F(AdNetworkTest, InterstitialCloseContinuesAndReloads) {
    Build();
    RunFor(2);
    ads->counter = 1;
    // Set by hand because the request below goes straight to the network, past the manager that
    // would normally store the reason.
    ads->watchResonInterstitial = WatchResonInterstitial::LevelSuccessHome;
    ASSERT_TRUE(fb->ShowInterstitialAd());
    EXPECT_TRUE(Logged("FbAudienceAdNetwork : InterstitialAd loaded so showing"));
    RunFor(3.2);
    CloseAdWithButton();
    EXPECT_TRUE(Logged("Interstitial ad did close."));
    EXPECT_TRUE(Logged("HandleInterstitialClosed event received."));
    EXPECT_TRUE(Logged("Interstitial for LevelSuccessHome Watched"));
    // Closing started a new load, but only the two frames of the close helper have passed; the two
    // seconds below let it finish.
    EXPECT_FALSE(fb->ShowInterstitialAd()) << "the next one is still loading";
    RunFor(2);
    EXPECT_TRUE(fb->ShowInterstitialAd());
}

}  // namespace
