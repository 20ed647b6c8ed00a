#pragma once
// The spin-wheel panel: one free spin a day, further spins for a rewarded ad, and the countdown
// to the next free one.
#include <chrono>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/WallClock.h"
#include "ui/views/BaseView.h"

class SpinWheel;

class SpinWheelView : public BaseView {
    ZINTRA_COMPONENT(SpinWheelView)
public:
    // The moment of the last free spin, in the game's stored date-time form.
    static constexpr const char* kCrossCheckTimeKey = Constants::SPIN_WHEEL_TIME_KEY;
    static constexpr std::chrono::hours oneDay{24};

    platform::Ref<SpinWheel> spinWheel;
    platform::Ref<platform::Text> textRemainingTime;
    platform::Ref<platform::GameObject> buttonSpin;
    platform::Ref<platform::GameObject> buttonWatchAd;
    platform::Ref<platform::GameObject> buttonNextSpinTimer;
    platform::RoutineHandle timerCoroutine;

    // What the stored time means now: a free spin or a wait, and the moment to store first (the
    // first check ever, and a stored time that cannot be read, start the day from now).
    struct Availability {
        bool isFreeSpin = false;
        std::optional<platform::DateTime> store;
    };
    static Availability ReadAvailability(const std::string& stored, platform::DateTime now);
    // The stored moment of the last free spin, when there is a readable one.
    static std::optional<platform::DateTime> StoredSpinTime();
    // "Next free spin in H:M:S" for the time left (never below 0:0:0).
    static std::string RemainingText(std::chrono::seconds remaining);

    void Show() override;
    void Hide() override;
    void CheckForSpinWheelAvailable();
    void ToggleButtons(bool isFreeSpin);

    void OnSpinButtonClick();
    void OnWatchAdButtonClick();
    void OnAdWatchedFreeSpin();
    void OnSpinAnimationComplete();
    void OnBackButtonClick();

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine TimerRoutine();
    void StopTimer();
    bool StartSpin();
};
