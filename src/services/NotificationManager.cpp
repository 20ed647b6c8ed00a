/*
 * Schedules reminders when the application pauses and cancels them when it regains focus. A pause
 * takes a snapshot of the player's state, asks NotificationReminders which reminders apply, and
 * gives each to the notifier with a fire time moved out of the quiet hours. Update then hands the
 * current time to the notifier, so reminders depend on the game still running. The isFromPause
 * flag links the two ends: it is set when a pause schedules and cleared when focus cancels.
 */
#include "services/NotificationManager.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/PlayerPrefs.h"
#include "services/NotificationReminders.h"

NotificationManager* NotificationManager::Instance = nullptr;

namespace {

// An absent value and an unreadable one both give an empty result, but only the unreadable one is
// logged, since a player who has never spun is normal.
std::optional<platform::DateTime> StoredSpinTime() {
    const std::string stored = platform::PlayerPrefs::GetString(NotificationManager::kSpinTimeKey, "");
    if (stored.empty()) return std::nullopt;
    auto moment = platform::DateTimeBinary::FromText(stored);
    if (!moment)
        platform::Log::Warn("NotificationManager : ", NotificationManager::kSpinTimeKey,
                            " is not a stored date-time; no free-spin reminder");
    return moment;
}

// A missing singleton leaves its field at the default, 0 minutes or false, which turns off the
// energy or weapon reminder instead of failing.
NotificationReminderState CurrentState() {
    NotificationReminderState state;
    state.now = platform::WallClock::LocalNow();
    if (LivesSystem::Instance)
        state.fullLivesRemainingMinutes = LivesSystem::Instance->GetFullLivesRemainingTime();
    state.lastSpin = StoredSpinTime();
    if (DataManager::_instance)
        state.isWeaponAvailableNotBought = DataManager::_instance->IsAnyWeaponAvailable(true);
    return state;
}

// A whole number of seconds from the environment, or empty.
std::optional<long> DelayOverride() {
    const char* text = std::getenv(NotificationManager::kDelayVariable);
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long seconds = std::strtol(text, &end, 10);
    // The whole text must be a number: "5" is taken, while "5s" stops at the "s" and is refused,
    // as is "-1". Zero is accepted. The variable is read again at every pause, hence a warning
    // given once.
    if (*end != '\0' || seconds < 0) {
        platform::Log::WarnOnce(NotificationManager::kDelayVariable,
                                std::string("NotificationManager : ") + NotificationManager::kDelayVariable +
                                    " must be a whole number of seconds; using the reminders' own delays");
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

NotificationManager::NotificationManager() = default;
// A copy (an instantiated template) gets a notifier of its own when it wakes.
NotificationManager::NotificationManager(const NotificationManager& other)
    : Component(other),
      isSetNotification(other.isSetNotification),
      isPaused(other.isPaused),
      isFromPause(other.isFromPause),
      oneDay(other.oneDay),
      iconPath(other.iconPath) {}
// Defined in this file because destroying the unique_ptr needs the full DesktopNotifier type,
// which the header only declares.
NotificationManager::~NotificationManager() = default;

void NotificationManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isSetNotification", isSetNotification);
    v("iconPath", iconPath);
}

void NotificationManager::Awake() {
    platform::ClaimInstance(Instance, this);
    // A backend installed through UseBackend before waking is kept.
    if (!notifier_) UseBackend(platform::DesktopNotifier::SystemBackend("Zintra"));
}

void NotificationManager::UseBackend(std::unique_ptr<platform::NotificationBackend> backend) {
    // The notifier is replaced whole, so its onUnavailable handler has to be set again on each new
    // one.
    notifier_ = std::make_unique<platform::DesktopNotifier>(std::move(backend));
    notifier_->onUnavailable = [](const std::string& reason) {
        platform::Log::Warn("NotificationManager : no notification service answered (", reason,
                            "); reminders are not shown");
    };
}

// The desktop channels need no registering: each notification names its channel as its category.
void NotificationManager::Start() {
    CancelAllNotification();
}

void NotificationManager::Update() {
    // Uses notifier_ without a test, so Awake or UseBackend must have run first.
    notifier_->ShowDue(platform::WallClock::LocalNow());
}

void NotificationManager::OnDestroy() {
    CancelAllNotification();
    platform::ReleaseInstance(Instance, this);
}

void NotificationManager::OnApplicationPause(bool paused) {
    isPaused = paused;
    // Resuming only records the state here; the cancelling is left to OnApplicationFocus.
    if (!paused || !isSetNotification) return;
    isFromPause = true;
    // Clearing first keeps a second pause without a focus in between from scheduling every
    // reminder twice.
    CancelAllNotification();
    SendAllNotifications();
}

void NotificationManager::OnApplicationFocus(bool focused) {
    isPaused = !focused;
    // Losing focus alone schedules nothing, so regaining it cancels only when a pause came before.
    if (!focused || !isSetNotification || !isFromPause) return;
    CancelAllNotification();
    isFromPause = false;
}

void NotificationManager::SendAllNotifications() {
    // Read once for the batch, so all reminders share one override; without it each keeps its own
    // delay.
    const std::optional<long> delay = DelayOverride();
    for (const NotificationReminder& r : NotificationReminders::Due(CurrentState()))
        SendNotification(r.titleText, r.bodyText, r.channelId, delay.value_or(r.notificationTimeInSeconds),
                         true);
}

int NotificationManager::SendNotification(const std::string& titleText, const std::string& bodyText,
                                          const std::string& channelId, long notificationTimeInSeconds,
                                          bool isAutoCancelEnable) {
    // The delay is added first and the quiet hours are applied to the result, even for an
    // overridden delay. A weapon reminder of 21600 seconds sent at 18:00 lands on 00:00 and is
    // moved to 09:00.
    const platform::DateTime fireTime = SetLocalTimeForNotification(
        platform::WallClock::LocalNow() + std::chrono::seconds(notificationTimeInSeconds));
    platform::Log::Info("NotificationManager : fires at ", platform::WallClock::FormatLocal(fireTime));
    // Logs the requested delay in seconds and whole minutes, 21600 and 360 for example, before any
    // quiet-hour shift; the line above has the real time.
    platform::Log::Info(channelId, " | ", notificationTimeInSeconds, " | ", notificationTimeInSeconds / 60);
    return notifier_->Schedule({titleText, bodyText, channelId, IconFile(), isAutoCancelEnable}, fireTime);
}

platform::DateTime NotificationManager::SetLocalTimeForNotification(platform::DateTime time) {
    return NotificationReminders::OutOfQuietHours(time);
}

void NotificationManager::CancelAllNotification() {
    // The test allows a call before a notifier exists, including from OnDestroy on a component
    // that never woke.
    if (notifier_) notifier_->CancelAll();
}

std::string NotificationManager::IconFile() const {
    if (iconPath.empty()) return {};
    std::error_code error;
    // The error_code form reports a file system error without throwing, and the notification then
    // goes out with no icon path. It does not check that the file exists.
    const auto file = std::filesystem::absolute(platform::AssetDatabase::Resolve(iconPath), error);
    return error ? std::string() : file.string();
}
