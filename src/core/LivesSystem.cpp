#include "core/LivesSystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/DateTimeBinary.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/services/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// A damaged value is quoted in the log, but never at any length.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kMaxShown = 40;
    if (text.size() <= kMaxShown) return "\"" + text + "\"";
    return "\"" + text.substr(0, kMaxShown) + "...\"";
}

}  // namespace

void LivesSystem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("maxLives", maxLives);
    v("timeToNextLife", timeToNextLife);
    v("livesRefillCost", livesRefillCost);
}

void LivesSystem::Awake() {
    platform::ClaimInstance(Instance, this);
    if (!PlayerPrefs::HasKey(kNumLivesKey)) PlayerPrefs::SetInt(kNumLivesKey, maxLives);
    CheckLives();
}

void LivesSystem::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

// Points may have come due while the game was in the background.
void LivesSystem::OnApplicationPause(bool paused) {
    if (!paused) CheckLives();
}

void LivesSystem::Update() {
    if (!runningCountdown) return;
    // Scaled time: the countdown stands still while the game is paused with time scale 0.
    accTime += platform::Time::deltaTime;
    if (accTime >= 1) Tick();
}

void LivesSystem::Tick() {
    accTime = 0;
    timeSpan -= std::chrono::seconds(1);
    const int left = ClampToInt(timeSpan.count());
    SetTimeToNextLife(left);  // the stored due moment follows the running countdown
    onCountdownUpdated(timeSpan, GetCurrentLives());
    // At or below zero: a countdown started with nothing left must end too, not run on negative.
    if (left <= 0) {
        StopCountdown();
        AddLife();
    }
}

void LivesSystem::CheckLives() {
    runningCountdown = false;
    const int lives = ReadStoredLives();
    if (lives >= maxLives) return;
    // Below the maximum, every path ends counting towards the next point: with no due moment
    // stored (or none that can be read) the next point starts over from now.
    if (!PlayerPrefs::HasKey(kNextLifeTimeKey)) {
        StartCountdown(SecondsPerLife());
        return;
    }

    const std::string stored = PlayerPrefs::GetString(kNextLifeTimeKey);
    const auto due = platform::DateTimeBinary::FromText(stored);
    if (!due) {
        // The count stays as stored; only the refill moment is lost, so the next point starts over.
        platform::Log::Error("LivesSystem : next_life_time ", Quoted(stored),
                             " is not a stored date-time; the next energy point is due in ", SecondsPerLife(),
                             " s from now");
        StartCountdown(SecondsPerLife());
        return;
    }

    // Whole seconds, the fraction dropped; measured between UTC moments so that a daylight-saving
    // change does not move the due point by an hour.
    const platform::DateTime now = platform::WallClock::LocalNow();
    const std::int64_t secondsLeft = std::chrono::duration_cast<std::chrono::seconds>(*due - now).count();
    if (secondsLeft > SecondsPerLife()) {
        // Only a clock set back puts the next point further off than one refill period.
        platform::Log::Warn("LivesSystem : next_life_time is ", secondsLeft, " s ahead, more than the ",
                            SecondsPerLife(),
                            " s of one point (clock set back?); waiting one point from now");
        StartCountdown(SecondsPerLife());
        return;
    }
    if (secondsLeft >= 1) {
        StartCountdown(ClampToInt(secondsLeft));
        return;
    }
    // Due now or overdue: less than a second ahead counts as due, so no countdown starts at 0.
    const std::int64_t overdue = std::chrono::duration_cast<std::chrono::seconds>(now - *due).count();
    CatchUp(lives, std::max<std::int64_t>(overdue, 0));
}

// The stored count, made usable: absent (the data was cleared) it starts full as on a fresh
// install; a value the store cannot read as an int (text, beyond the int range) or one below zero
// is logged and stored again as 0, from which energy refills.
int LivesSystem::ReadStoredLives() {
    if (!PlayerPrefs::HasKey(kNumLivesKey)) PlayerPrefs::SetInt(kNumLivesKey, maxLives);
    const int lives = PlayerPrefs::GetInt(kNumLivesKey, -1);
    if (lives >= 0) return lives;
    if (lives == -1 && PlayerPrefs::GetInt(kNumLivesKey, 0) == 0)
        platform::Log::Error("LivesSystem : num_lives is not a readable int; energy starts again from 0");
    else
        platform::Log::Error("LivesSystem : num_lives ", lives, " is below 0; energy starts again from 0");
    PlayerPrefs::SetInt(kNumLivesKey, 0);
    return 0;
}

void LivesSystem::CatchUp(int lives, std::int64_t secondsOverdue) {
    const int perLife = SecondsPerLife();
    const std::int64_t reached = lives + secondsOverdue / perLife + 1;
    PlayerPrefs::SetInt(kNumLivesKey, ClampToInt(std::min<std::int64_t>(reached, maxLives)));
    if (reached < maxLives) StartCountdown(ClampToInt(perLife - secondsOverdue % perLife));
    onCountdownFinished(GetCurrentLives());
}

int LivesSystem::GetCurrentLives() const {
    return PlayerPrefs::GetInt(kNumLivesKey, 0);
}

void LivesSystem::AddLife() {
    // No upper clamp: some rewards add energy above the maximum on purpose.
    const int lives = GetCurrentLives() + 1;
    PlayerPrefs::SetInt(kNumLivesKey, lives);
    if (lives < maxLives) {
        if (!runningCountdown) StartCountdown(SecondsPerLife());
    } else {
        StopCountdown();
    }
}

void LivesSystem::RemoveLife() {
    const int lives = std::max(GetCurrentLives() - 1, 0);
    PlayerPrefs::SetInt(kNumLivesKey, lives);
    if (lives < maxLives && !runningCountdown) StartCountdown(SecondsPerLife());
}

void LivesSystem::RefillLives() {
    PlayerPrefs::SetInt(kNumLivesKey, maxLives);
    StopCountdown();
}

void LivesSystem::StartCountdown(int seconds) {
    SetTimeToNextLife(seconds);
    timeSpan = TimeSpan(seconds);
    runningCountdown = true;
    onCountdownUpdated(timeSpan, GetCurrentLives());
}

void LivesSystem::StopCountdown() {
    runningCountdown = false;
    onCountdownFinished(GetCurrentLives());
}

void LivesSystem::SetTimeToNextLife(int seconds) {
    const platform::DateTime due = platform::WallClock::LocalNow() + std::chrono::seconds(seconds);
    PlayerPrefs::SetString(kNextLifeTimeKey, platform::DateTimeBinary::ToText(due));
}

void LivesSystem::Subscribe(const void* subscriber, UpdateCallback onUpdate, FinishCallback onFinish) {
    onCountdownUpdated.Add(subscriber, std::move(onUpdate));
    onCountdownFinished.Add(subscriber, std::move(onFinish));
    const int lives = GetCurrentLives();
    if (lives < maxLives)
        onCountdownUpdated(timeSpan, lives);
    else
        onCountdownFinished(lives);
}

void LivesSystem::Unsubscribe(const void* subscriber) {
    onCountdownUpdated.Remove(subscriber);
    onCountdownFinished.Remove(subscriber);
}

int LivesSystem::GetFullLivesRemainingTime() const {
    // The reminder's own figures, independent of the configured ones.
    constexpr int kFullLives = 8;
    constexpr int kMinutesPerLife = 30;
    const int lives = GetCurrentLives();
    // At or above full (rewards may overfill) there is nothing to wait for.
    if (lives >= kFullLives) return 0;
    const int minutesPart = static_cast<int>(timeSpan.count() / 60 % 60);
    return minutesPart + (kFullLives - 1 - lives) * kMinutesPerLife;
}

int LivesSystem::SecondsPerLife() const {
    if (timeToNextLife >= 1) return timeToNextLife;
    platform::Log::WarnOnce("LivesSystem.timeToNextLife",
                            "LivesSystem : timeToNextLife must be at least 1 second; using 1");
    return 1;
}
