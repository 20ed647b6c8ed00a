/*
 * Plays the two end-of-level views through reward counting, coin doubling and ad requests. A test
 * calls ShowView with the rewards, lets time pass with RunFor, then reads the label texts, the
 * coins in the player data or the requests counted by the network that MakeAds returns. The end of
 * an ad is played by calling the AdManager's watched callbacks directly, after the press that asks
 * for it. A test that shows a view repeatedly hides it and runs half a second between showings.
 */
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/LevelCompleteView.h"

#include "platform/ui/RectTransform.h"

namespace {

class LevelCompleteViewTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        manager = MakeManager<GameplayUIManager>("Canvas", {"LevelCompleteView", "GameoverView"});
        view = manager->GetView<LevelCompleteView>();
        // A fatal failure here makes the test framework skip the test body, so the tests use the
        // view without checking it again.
        ASSERT_NE(view, nullptr);
    }
    std::string Kill() const { return view->_enemyKillReward->text; }
    std::string Level() const { return view->_levelCompleteReward->text; }
    std::string Total() const { return view->textTotalReward->text; }

    GameplayUIManager* manager = nullptr;
    LevelCompleteView* view = nullptr;
};

// Each label starts counting after its wait and lands 0.65 s later, in the table's order.
TEST_F(LevelCompleteViewTest, RewardsCountUpOneAfterAnother) {
    // Times are seconds since ShowView. With 30 and 50 the labels land at 1.65, 2.3 and 2.95, a
    // step of 0.65 each; without a kill reward the level label takes the first turn, so it lands
    // at 1.65 and the total at 2.3.
    struct Case {
        int kill, level;
        double killDone, levelDone, totalDone;
    } cases[] = {
        {30, 50, 1.65, 2.3, 2.95},
        {0, 50, 1.65, 1.65, 2.3},
    };
    for (const auto& c : cases) {
        view->ShowView(c.kill, c.level);
        double t = 0;
        // Runs only the time still to go, so the checks name moments on one clock: 1.55, 1.7, 2.35
        // and 3 s in the first case. In the second, the kill and level checks share the moment
        // 1.7.
        auto runTo = [&](double until) {
            RunFor(until - t);
            t = until;
        };
        runTo(c.killDone - 0.1);
        // A kill reward of 0 may read 0 from the start, so only a real one can be caught
        // unfinished.
        if (c.kill) {
            EXPECT_NE(Kill(), std::to_string(c.kill));
        }
        runTo(c.killDone + 0.05);
        EXPECT_EQ(Kill(), std::to_string(c.kill));
        runTo(c.levelDone + 0.05);
        EXPECT_EQ(Level(), std::to_string(c.level));
        EXPECT_NE(Total(), std::to_string(c.kill + c.level)) << "the total comes last";
        runTo(c.totalDone + 0.05);
        EXPECT_EQ(Total(), std::to_string(c.kill + c.level));
        view->Hide();
        RunFor(0.5);
    }
}

TEST_F(LevelCompleteViewTest, DoubleCoinsArePaidOnceAndCountToTwice) {
    view->ShowView(0, 50);
    RunFor(3);
    // Read once the counting is over, so the difference below holds only what the doubling adds: 0
    // + 50, once, although it is reported twice.
    const int coins = data->playerData.coin;
    view->GiveDoubleReward();
    view->GiveDoubleReward();  // a second report of the same ad
    EXPECT_EQ(data->playerData.coin, coins + 50);
    RunFor(1.5);
    EXPECT_EQ(Kill(), "0");
    EXPECT_EQ(Level(), "100");
    EXPECT_EQ(Total(), "100");
    EXPECT_FALSE(view->buttonDoubleCoin->activeSelf());
}

TEST_F(LevelCompleteViewTest, NoAdMeansAMessageAndTheButtonStays) {
    auto* network = MakeAds();
    network->ready = false;
    view->ShowView(10, 20);
    RunFor(0.5);
    view->OnDoubleCoinButtonClick();
    EXPECT_EQ(PopupText(), Constants::MSG_AD_NOT_AVAILABLE);
    EXPECT_TRUE(view->buttonDoubleCoin->activeSelf());
}

// A watched ad comes back to the view that asked for it: the double reward is paid to it, and
// the button that the interstitial interrupted is pressed again and goes on.
TEST_F(LevelCompleteViewTest, AWatchedAdContinuesInTheViewThatAskedForIt) {
    MakeAds();
    data->playerData.level = 4;
    view->ShowView(10, 20);
    RunFor(3);
    const int coins = data->playerData.coin;
    view->OnDoubleCoinButtonClick();
    AdManager::Instance->OnRewardedAdWatched();
    EXPECT_EQ(data->playerData.coin, coins + 30);
    EXPECT_FALSE(view->buttonDoubleCoin->activeSelf());

    view->OnHomeButtonClick();
    EXPECT_TRUE(view->IsActive()) << "the first press only asks for the ad";
    // The first press has already used up the request, so the repeated press has nothing more to
    // ask for and closes the view.
    AdManager::Instance->OnInterstitialAdWatched();
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive()) << "the ad's end pressed home again";
}

// The interstitial is asked for by the first press only, and only where the ad manager allows it.
TEST_F(LevelCompleteViewTest, OnlyTheFirstPressAsksForAnInterstitial) {
    // In zone 0, level value 1 asks for no ad while 2 and 7 ask for one; zone 1 at 5 asks for
    // none. The asked column is both the first call's result and the number of requests, which the
    // second call must leave unchanged.
    struct Case {
        int zone, level;
        int asked;
    } cases[] = {{0, 1, 0}, {0, 2, 1}, {0, 7, 1}, {1, 5, 0}};
    auto* network = MakeAds();
    for (const auto& c : cases) {
        data->playerData.zone = c.zone;
        data->playerData.level = c.level;
        network->interstitials = 0;
        view->ShowView(0, 10);
        EXPECT_EQ(view->ShowInterstitialAd(WatchResonInterstitial::LevelSuccessNext), c.asked == 1);
        EXPECT_FALSE(view->ShowInterstitialAd(WatchResonInterstitial::LevelSuccessNext));
        EXPECT_EQ(network->interstitials, c.asked) << c.zone << "/" << c.level;
        view->Hide();
        RunFor(0.5);
    }
}

// Game-overs alternate: the 1st, 3rd... of a run never ask, the 2nd, 4th... do.
TEST_F(LevelCompleteViewTest, GameoverInterstitialEverySecondTime) {
    auto* gameover = manager->GetView<GameoverView>();
    auto* network = MakeAds();
    data->playerData.level = 4;
    // The count is static and outlives the view, so it is set back here; showings in earlier tests
    // would otherwise shift which ones are odd.
    GameoverView::ShowCount = 0;
    for (int showing = 1; showing <= 4; ++showing) {
        network->interstitials = 0;
        gameover->ShowView(0);
        gameover->ShowInterstitialAd(WatchResonInterstitial::LevelFailRetry);
        gameover->ShowInterstitialAd(WatchResonInterstitial::LevelFailRetry);
        EXPECT_EQ(network->interstitials, showing % 2 == 0 ? 1 : 0) << "showing " << showing;
        gameover->Hide();
        RunFor(0.5);
    }
}

TEST_F(LevelCompleteViewTest, GameoverShowsTheKillRewardAtOnceAndDoublesIt) {
    auto* gameover = manager->GetView<GameoverView>();
    data->levelData.Load("config/LevelData.json");  // the label counts the zone's levels
    // Levels are stored from 0, so 2 reads as the third of the zone's 20 in the label.
    data->playerData.level = 2;
    gameover->ShowView(30);
    EXPECT_EQ(gameover->_enemyKillReward->text, "30");
    EXPECT_NE(Label(gameover, "Panel/LevelDetails").find(" : 3/20"), std::string::npos);
    RunFor(2.4);
    EXPECT_EQ(gameover->textTotalReward->text, "30");
    const int coins = data->playerData.coin;
    gameover->GiveDoubleReward();
    EXPECT_EQ(data->playerData.coin, coins + 30);
    EXPECT_EQ(gameover->_enemyKillReward->text, "60");
    // The two checks stand on either side of the count: 0.6 s is still inside the wait, and 1.4 s
    // is past the wait plus 0.65 s of counting, 1.3 s together.
    RunFor(0.6);
    EXPECT_NE(gameover->textTotalReward->text, "60") << "the total waits 0.65 s";
    RunFor(0.8);
    EXPECT_EQ(gameover->textTotalReward->text, "60");
}

// The panel of either end view before and after the doubled coins: the x2 button's place is never
// empty (the claimed plate takes it, saying what was paid) and the buttons under it stay put.
TEST_F(LevelCompleteViewTest, TheDoubleCoinPlaceIsFilledBeforeAndAfterTheClaim) {
    auto* gameover = manager->GetView<GameoverView>();
    struct Row {
        const char* name;
        BaseView* view;
        const char* mainButton;
        bool claim;
        const char* inThePlace;
    } rows[] = {
        {"won, offered", view, "NextButton", false, "DoubleCoinButton"},
        {"won, claimed", view, "NextButton", true, "DoubleCoinClaimed"},
        {"lost, offered", gameover, "RetryButton", false, "DoubleCoinButton"},
        {"lost, claimed", gameover, "RetryButton", true, "DoubleCoinClaimed"},
    };
    auto rectOf = [](BaseView* v, const std::string& path) {
        platform::Transform* t = v->transform()->Find("Panel/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t ? platform::RectTransform::Of(t->gameObject())->canvasRect() : platform::UiRect{};
    };
    auto shown = [](BaseView* v, const std::string& path) {
        platform::Transform* t = v->transform()->Find("Panel/" + path);
        return t && t->gameObject()->activeSelf();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The two ShowView calls take different rewards, kill and level against kill alone, so the
        // row's pointer is compared to choose the view instead of calling through BaseView.
        if (row.view == view)
            view->ShowView(10, 20);
        else
            gameover->ShowView(10);
        RunFor(1);
        // All three places are measured before the claim, once the panel has had a second to come
        // in, so the comparisons below tell whether the claim moved anything.
        const platform::UiRect slot = rectOf(row.view, "DoubleCoinButton");
        const platform::UiRect home = rectOf(row.view, "HomeButton");
        const platform::UiRect main = rectOf(row.view, row.mainButton);
        if (row.claim) {
            if (row.view == view)
                view->GiveDoubleReward();
            else
                gameover->GiveDoubleReward();
        }
        RunFor(2);
        // Exactly one of the two may stand in the place: 0 would leave a gap, 2 would stack the
        // plate on the button.
        int inSlot = 0;
        for (const char* path : {"DoubleCoinButton", "DoubleCoinClaimed"})
            if (shown(row.view, path)) {
                ++inSlot;
                EXPECT_STREQ(path, row.inThePlace);
                EXPECT_EQ(rectOf(row.view, path), slot) << path << " stands where the x2 button stood";
            }
        EXPECT_EQ(inSlot, 1);
        EXPECT_EQ(rectOf(row.view, "HomeButton"), home);
        EXPECT_EQ(rectOf(row.view, row.mainButton), main);
        row.view->Hide();
        RunFor(0.5);
    }
}

}  // namespace
