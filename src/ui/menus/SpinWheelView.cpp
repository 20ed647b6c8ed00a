/*
 * Offers one free spin a day and further spins for an ad. The state behind it is one stored
 * date-time, the moment the current day's wait began: ReadAvailability judges it when the panel
 * shows, the countdown reads it again on each frame, and a press of the spin button rewrites it.
 * ToggleButtons switches between the two layouts and owns starting and stopping the countdown. The
 * spin itself runs in SpinWheel, which calls back only when it lands on another free spin.
 */
#include "ui/menus/SpinWheelView.h"

#include "core/Constants.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/SpinWheel.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

using platform::DateTime;
using platform::DateTimeBinary;
using platform::PlayerPrefs;
using platform::WallClock;

void SpinWheelView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("spinWheel", spinWheel);
    v("textRemainingTime", textRemainingTime);
    v("buttonSpin", buttonSpin);
    v("buttonWatchAd", buttonWatchAd);
    v("buttonNextSpinTimer", buttonNextSpinTimer);
}

// Touches neither the preferences nor the clock: the caller passes both in and writes back the
// store value if there is one.
SpinWheelView::Availability SpinWheelView::ReadAvailability(const std::string& stored, DateTime now) {
    if (stored.empty()) return {true, now};  // the first showing ever offers a free spin
    const std::optional<DateTime> last = DateTimeBinary::FromText(stored);
    if (!last) {
        // Read as a spin taken just now: a damaged value costs at most one day's spin, and can
        // never be turned into a free spin on every showing.
        platform::Log::Error("SpinWheelView : ", kCrossCheckTimeKey, " \"", stored,
                             "\" is not a stored date-time; the next free spin is a day from now");
        return {false, now};
    }
    if (*last > now) {
        // The clock was set back. The stored time stays: rewriting it to the earlier clock would
        // make setting the clock forward again pay out a spin. The wait is then the day plus the
        // time the clock went back.
        platform::Log::Warn("SpinWheelView : the last free spin lies in the future; the clock was set back");
    }
    // Strictly more than a day: a spin stored at 10:00:00 still waits at 10:00:00 the next day. A
    // stored time in the future gives a negative difference, so it waits too.
    return {now - *last > oneDay, std::nullopt};
}

std::optional<DateTime> SpinWheelView::StoredSpinTime() {
    return DateTimeBinary::FromText(PlayerPrefs::GetString(kCrossCheckTimeKey, ""));
}

// Parts are not padded: 3725 seconds read 1:2:5. A negative rest is held at zero, so an expired
// wait shows 0:0:0.
std::string SpinWheelView::RemainingText(std::chrono::seconds remaining) {
    const long long total = remaining.count() > 0 ? remaining.count() : 0;
    return "Next free spin in " + std::to_string(total / 3600) + ":" + std::to_string(total / 60 % 60) + ":" +
           std::to_string(total % 60);
}

void SpinWheelView::Show() {
    BaseView::Show();
    BackButtonStack::Push(this, [this] { OnBackButtonClick(); });
    CheckForSpinWheelAvailable();
}

void SpinWheelView::Hide() {
    BackButtonStack::Remove(this);
    // Ends the countdown with the panel; the next Show starts a new one if a wait is still on.
    StopTimer();
    BaseView::Hide();
}

void SpinWheelView::OnBackButtonClick() {
    Hide();
}

void SpinWheelView::CheckForSpinWheelAvailable() {
    const Availability availability =
        ReadAvailability(PlayerPrefs::GetString(kCrossCheckTimeKey, ""), WallClock::LocalNow());
    // Written before the buttons are switched, because the countdown that ToggleButtons starts
    // reads this key.
    if (availability.store)
        PlayerPrefs::SetString(kCrossCheckTimeKey, DateTimeBinary::ToText(*availability.store));
    ToggleButtons(availability.isFreeSpin);
}

void SpinWheelView::ToggleButtons(bool isFreeSpin) {
    if (buttonSpin) buttonSpin->SetActive(isFreeSpin);
    if (buttonWatchAd) buttonWatchAd->SetActive(!isFreeSpin);
    if (buttonNextSpinTimer) buttonNextSpinTimer->SetActive(!isFreeSpin);
    // Stopped in both layouts before one may start, so repeated calls with false never leave two
    // countdowns running.
    StopTimer();
    if (!isFreeSpin) timerCoroutine = StartRoutine(TimerRoutine());
}

void SpinWheelView::StopTimer() {
    StopRoutine(timerCoroutine);
    timerCoroutine = {};
}

// Loops until StopTimer ends it and only writes the text; it does not switch the buttons.
platform::Routine SpinWheelView::TimerRoutine() {
    while (true) {
        if (textRemainingTime) {
            const std::optional<DateTime> last = StoredSpinTime();
            // If the last spin was at 10:00 and the clock now reads 8:00, elapsed is minus two
            // hours and the text shows 26:0:0. An unreadable time counts as nothing elapsed, a
            // full day.
            const auto elapsed = last ? WallClock::LocalNow() - *last : platform::DateTimeTicks{0};
            textRemainingTime->text =
                RemainingText(std::chrono::duration_cast<std::chrono::seconds>(oneDay - elapsed));
        }
        co_await platform::NextFrame{};
    }
}

bool SpinWheelView::StartSpin() {
    if (!spinWheel) {
        platform::Log::Error("SpinWheelView : spinWheel is not set");
        return false;
    }
    // The callback runs after the turn, seconds later, so it holds a Ref and tests it rather than
    // relying on a raw pointer to this view.
    return spinWheel->StartSpinWheelAnimation([self = platform::Ref<SpinWheelView>(this)] {
        if (self) self->OnSpinAnimationComplete();
    });
}

void SpinWheelView::OnSpinButtonClick() {
    // Must come before the write below, or a press during a turn would restart the day's wait
    // without a spin.
    if (spinWheel && spinWheel->isSpinning) return;
    // Stored before the wheel turns, so leaving mid-turn does not keep the free spin, and before
    // ToggleButtons, so the countdown starts from the new moment.
    PlayerPrefs::SetString(kCrossCheckTimeKey, DateTimeBinary::ToText(WallClock::LocalNow()));
    StartSpin();
    ToggleButtons(false);
}

void SpinWheelView::OnWatchAdButtonClick() {
    if (spinWheel && spinWheel->isSpinning) return;  // one spin at a time; the ad would be wasted
    auto spin = [self = platform::Ref<SpinWheelView>(this)] {
        if (self) self->OnAdWatchedFreeSpin();
    };
    if (AdManager::Instance && AdManager::Instance->ShowAd(WatchReson::SpinWheel, spin)) return;
    if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
        popup->ShowView(Constants::MSG_AD_NOT_AVAILABLE, 1);
    else
        platform::Log::Warn("SpinWheelView : no MessagePopupView to say the ad is not ready");
}

// Leaves the stored time alone: a spin paid for with an ad does not lengthen the wait for the free
// one.
void SpinWheelView::OnAdWatchedFreeSpin() {
    StartSpin();
}

// Reached only when the wheel lands on a free spin. It brings back the spin button and stops the
// countdown; the stored time changes only once that button is pressed.
void SpinWheelView::OnSpinAnimationComplete() {
    ToggleButtons(true);
}
