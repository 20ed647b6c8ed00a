/*
 * Decides which reminders apply to a snapshot and how many seconds each waits. Each conditional
 * helper returns an empty optional when its reminder is not needed, and Due collects the rest in a
 * fixed order. The shift out of the quiet hours is a separate step that the caller applies to the
 * final time.
 */
#include "services/NotificationReminders.h"

#include <chrono>

namespace {

std::optional<NotificationReminder> EnergyReminder(const NotificationReminderState& s) {
    // Zero minutes means there is nothing to wait for; 30 minutes would give a delay of 1800
    // seconds.
    if (s.fullLivesRemainingMinutes == 0) return std::nullopt;
    return NotificationReminder{"Your energy is fully recharged", "Let's get back to work!", "Energy",
                                static_cast<long>(s.fullLivesRemainingMinutes) * 60};
}

std::optional<NotificationReminder> SpinReminder(const NotificationReminderState& s) {
    if (!s.lastSpin) return std::nullopt;
    // Whole seconds of what is left, the fraction dropped; a spin that is free already needs none.
    const auto wait = std::chrono::seconds(NotificationReminders::kSpinPeriodSeconds) - (s.now - *s.lastSpin);
    // A spin 20 hours ago leaves 86400 - 72000 = 14400 seconds.
    const long left = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
    if (left <= 0) return std::nullopt;
    return NotificationReminder{"Your free Spin is ready", "Claim your Reward right now!", "Spin", left};
}

}  // namespace

std::vector<NotificationReminder> NotificationReminders::Due(const NotificationReminderState& state) {
    std::vector<NotificationReminder> due;
    if (auto energy = EnergyReminder(state)) due.push_back(*energy);
    if (auto spin = SpinReminder(state)) due.push_back(*spin);
    // Added without a condition, so the list is never empty.
    due.push_back({"Those creatures are wreaking havoc", "Please get back and help in getting rid of them",
                   "Comeback", kComebackSeconds});
    if (state.isWeaponAvailableNotBought)
        due.push_back({"A new Weapon is Unlocked in Shop", "Buy now and kill those Creatures in style",
                       "WeaponUnlcok", kWeaponSeconds});
    return due;
}

platform::DateTime NotificationReminders::OutOfQuietHours(platform::DateTime time) {
    const int hour = platform::WallClock::ToLocal(time).hour;
    int shift = 0;
    // Before nine the shift is the hours left until nine. From 22 on it counts to nine the next
    // day, 24 + 9 = 33: 22:15 moves by 11 hours to 09:15. Hours 9 to 21 stay put.
    if (hour < 9)
        shift = 9 - hour;
    else if (hour >= 22)
        shift = 33 - hour;
    return time + std::chrono::hours(shift);
}
