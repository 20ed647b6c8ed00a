// The spin-wheel panel: the free spin once a day across clock changes and damaged stored times,
// the ad spin, and the main menu's button to it.
#include <chrono>
#include <string>

#include "core/Constants.h"
#include "platform/core/DateTimeBinary.h"
#include "services/AdManager.h"
#include "services/BaseAdNetwork.h"
#include "ui/menus/SpinWheelTestKit.h"

namespace {

using platform::DateTime;
using platform::DateTimeBinary;
using platform::WallClock;
using std::chrono::hours;
using std::chrono::seconds;
using zintra_test::SpinWheelTest;

// The moment the fixed test times are measured from. Tests that compare the stored time with it
// rely on the wall clock standing here when they start.
DateTime Noon() {
    return WallClock::FromUtc(platform::CivilTime{2026, 6, 10, 12, 0, 0});
}

TEST(SpinWheelAvailability, OneFreeSpinPerDayAndNoneForAnUntrustedTime) {
    struct Row {
        const char* name;
        std::string stored;
        bool isFreeSpin;
        bool restartsTheDay;
    };
    // Text for a time that lies offset before noon. A negative offset gives a time still to come:
    // at(-hours(30)) is 18:00 on the following day.
    const auto at = [&](auto offset) { return DateTimeBinary::ToText(Noon() - offset); };
    // The wait has to be exceeded, not just reached: exactly 24 hours gives no spin, one second
    // more does. A time in the future is refused but kept, while text that can't be read is
    // refused and replaced.
    const Row rows[] = {
        {"never spun", "", true, true},
        {"an hour ago", at(hours(1)), false, false},
        {"exactly a day ago", at(hours(24)), false, false},
        {"a day and a second ago", at(hours(24) + seconds(1)), true, false},
        {"a week ago", at(hours(24 * 7)), true, false},
        {"the clock was set back", at(-hours(30)), false, false},
        {"unreadable", "12/24/2026 5:00:00 PM", false, true},
        {"not a number", "yesterday", false, true},
    };
    for (const Row& r : rows) {
        const auto a = SpinWheelView::ReadAvailability(r.stored, Noon());
        EXPECT_EQ(a.isFreeSpin, r.isFreeSpin) << r.name;
        EXPECT_EQ(a.store.has_value(), r.restartsTheDay) << r.name;
        // A value in store asks the caller to write a new time, and that time is the now passed
        // in. When it is empty, the stored text stays as it is.
        if (a.store) {
            EXPECT_EQ(*a.store, Noon()) << r.name;
        }
    }
}

TEST(SpinWheelAvailability, TheCountdownShowsHoursMinutesAndSecondsWithoutLeadingZeros) {
    // 309 seconds are 5 minutes and 9 seconds, printed unpadded.
    EXPECT_EQ(SpinWheelView::RemainingText(hours(23) + seconds(5 * 60 + 9)), "Next free spin in 23:5:9");
    // A wait that has already run out is held at zero instead of being shown as a negative time.
    EXPECT_EQ(SpinWheelView::RemainingText(seconds(-4)), "Next free spin in 0:0:0");
}

TEST_F(SpinWheelTest, TheFirstShowingOffersAFreeSpinAndSpinningStartsTheDay) {
    view->Show();
    EXPECT_EQ(StoredTime(), DateTimeBinary::ToText(Noon()));
    EXPECT_TRUE(Shown("Panel/SpinButton"));
    EXPECT_FALSE(Shown("Panel/WatchAdButton"));
    EXPECT_FALSE(Shown("Panel/NextSpinTimer"));
    // Puts a minute between the showing and the press, so the time stored by one can be told from
    // the time stored by the other.
    WallClock::Advance(60);
    Press(view, "Panel/SpinButton");
    EXPECT_EQ(StoredTime(), DateTimeBinary::ToText(Noon() + seconds(60)));
    EXPECT_FALSE(Shown("Panel/SpinButton"));
    EXPECT_TRUE(Shown("Panel/WatchAdButton"));
    Frames(1);
    EXPECT_EQ(view->textRemainingTime->text, "Next free spin in 24:0:0");
    FinishSpin();
    // 3661 of the 86400 seconds are gone, leaving 82739, which is 22 hours, 58 minutes and 59
    // seconds. The frames run by FinishSpin() take nothing off the wait, as the wall clock moves
    // only when the test moves it.
    WallClock::Advance(3600 + 61);
    Frames(1);
    EXPECT_EQ(view->textRemainingTime->text, "Next free spin in 22:58:59");
}

// A spin, then the clock turned back three days and forward again: the wait runs on the clock the
// spin was taken by, so the change alone never pays out a spin.
TEST_F(SpinWheelTest, SettingTheClockBackGivesNoFreeSpin) {
    // A single coin entry is the only prize the wheel can grant, so no free-spin prize can bring
    // the spin button back and upset the wait under test.
    wheel->listSpinWheelItemDetails = {{SpinWheelItemType::Coins, WeaponType::Pistol, 100, 10}};
    view->Show();
    Press(view, "Panel/SpinButton");
    FinishSpin();
    view->Hide();
    WallClock::SetFixed(Noon() - hours(72));
    view->Show();
    EXPECT_FALSE(Shown("Panel/SpinButton"));
    EXPECT_EQ(StoredTime(), DateTimeBinary::ToText(Noon())) << "the spin's own time is kept";
    Frames(1);
    // The wait ends 24 hours after noon and the clock stands 72 hours before it, which leaves 96.
    EXPECT_EQ(view->textRemainingTime->text, "Next free spin in 96:0:0");
    // Both ends of the day are closed, zero hours and exactly 24 hours after the spin. Hiding and
    // showing around each clock change has the stored time judged afresh.
    for (auto now : {Noon(), Noon() + hours(24)}) {
        view->Hide();
        WallClock::SetFixed(now);
        view->Show();
        EXPECT_FALSE(Shown("Panel/SpinButton")) << "forward again: still within the spin's day";
    }
    view->Hide();
    WallClock::SetFixed(Noon() + hours(24) + seconds(1));
    view->Show();
    EXPECT_TRUE(Shown("Panel/SpinButton"));
}

TEST_F(SpinWheelTest, AnUnreadableStoredTimeWaitsADayOnceAndDoesNotCrash) {
    // The damage costs one day's wait and no more: the first showing stores the current time, the
    // second finds that readable time, and the spin returns 24 hours and a second later.
    Prefs::SetString(SpinWheelView::kCrossCheckTimeKey, "12/24/2026 5:00:00 PM");
    view->Show();
    EXPECT_FALSE(Shown("Panel/SpinButton"));
    EXPECT_TRUE(LoggedSomething("SpinWheelView : SpinWheelCrossCheckTime"));
    EXPECT_EQ(StoredTime(), DateTimeBinary::ToText(Noon())) << "replaced by a readable time";
    view->Hide();
    view->Show();
    EXPECT_FALSE(Shown("Panel/SpinButton")) << "a second showing is no free spin either";
    view->Hide();
    WallClock::Advance(24 * 3600 + 1);
    view->Show();
    EXPECT_TRUE(Shown("Panel/SpinButton"));
}

// An ad network that answers whether an ad could be shown but never reports one as watched. The
// test decides when the reward comes by calling OnRewardedAdWatched() on the manager.
class SpinAdNetwork : public BaseAdNetwork {
    ZINTRA_COMPONENT(SpinAdNetwork)
public:
    bool ready = true;
    int shown = 0;
    bool ShowRewardedAd() override {
        // A bool adds 1 or 0, so refused requests are not counted.
        shown += ready;
        return ready;
    }
};

class SpinWheelAdTest : public SpinWheelTest {
protected:
    void SetUp() override {
        SpinWheelTest::SetUp();
        network = world->CreateGameObject("Network")->AddComponent<SpinAdNetwork>();
        platform::GameObject* go = world->CreateGameObject("AdManager");
        // The object is off while the manager is added and given its networks, so that anything it
        // does on activation finds them in place.
        go->SetActive(false);
        ads = go->AddComponent<AdManager>();
        // One network fills both slots, so the count is right whichever of them the manager asks.
        ads->googleAdNetwork = network;
        ads->fbAdNetwork = network;
        go->SetActive(true);
        // A day has not passed: the ad is the only way to spin.
        Prefs::SetString(SpinWheelView::kCrossCheckTimeKey, DateTimeBinary::ToText(Noon() - hours(2)));
        // Comes after the stored time is set, because the showing reads it to choose between the
        // two buttons.
        view->Show();
    }
    SpinAdNetwork* network = nullptr;
    AdManager* ads = nullptr;
};

TEST_F(SpinWheelAdTest, AWatchedAdSpinsWithoutTouchingTheStoredTime) {
    const std::string stored = StoredTime();
    // The last value of the entry is the amount paid: the coin total has to grow by 40.
    wheel->listSpinWheelItemDetails = {{SpinWheelItemType::Coins, WeaponType::Pistol, 100, 40}};
    const int coins = data->playerData.coin;
    Press(view, "Panel/WatchAdButton");
    EXPECT_EQ(network->shown, 1);
    EXPECT_FALSE(wheel->isSpinning) << "nothing before the ad is over";
    // This callback starts the wheel; the button press only asked for the ad.
    ads->OnRewardedAdWatched();
    EXPECT_TRUE(wheel->isSpinning);
    Press(view, "Panel/WatchAdButton");
    EXPECT_EQ(network->shown, 1) << "no second ad while the wheel turns";
    FinishSpin();
    EXPECT_EQ(data->playerData.coin, coins + 40);
    EXPECT_EQ(StoredTime(), stored);
    EXPECT_TRUE(Shown("Panel/WatchAdButton")) << "still waiting for the free spin";
}

TEST_F(SpinWheelAdTest, AFreeSpinPrizeAfterAnAdOffersTheSpinButtonAgain) {
    // The only possible prize is another spin, which opens the spin button although the stored
    // time is just two hours old.
    wheel->listSpinWheelItemDetails = {{SpinWheelItemType::FreeSpin, WeaponType::Pistol, 100, 0}};
    Press(view, "Panel/WatchAdButton");
    ads->OnRewardedAdWatched();
    FinishSpin();
    EXPECT_TRUE(Shown("Panel/SpinButton"));
    EXPECT_FALSE(Shown("Panel/NextSpinTimer"));
    Press(view, "Panel/SpinButton");
    // Using the won spin starts a new day, as a daily spin does: the stored time moves from two
    // hours before noon to noon.
    EXPECT_EQ(StoredTime(), DateTimeBinary::ToText(Noon()));
}

TEST_F(SpinWheelAdTest, WithoutAnAdItSaysSoAndKeepsWaiting) {
    network->ready = false;
    // The network refuses and no reward callback follows, so the wheel stays still and the button
    // remains for another try.
    Press(view, "Panel/WatchAdButton");
    EXPECT_EQ(PopupText(), Constants::MSG_AD_NOT_AVAILABLE);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_TRUE(Shown("Panel/WatchAdButton"));
}

TEST_F(SpinWheelTest, TheMainViewsButtonOpensTheWheelAndTheBackKeyClosesIt) {
    MainView* main = MakeMainView();
    // Half a second after each change of view gives its animation time to end before the next step
    // depends on it.
    RunFor(0.5);
    Press(main, "SpinWheelButton");
    RunFor(0.5);
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(BackButtonStack::Back());
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

}  // namespace
