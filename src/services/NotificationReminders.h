#pragma once
// The reminders the game leaves behind when it goes to the background, and when each falls due.
// Pure rules over a snapshot of the player's state, so each one can be checked on its own.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"

struct NotificationReminder {
    std::string titleText;
    std::string bodyText;
    std::string channelId;
    long notificationTimeInSeconds = 0;
};

// What the reminders are decided from, read at the moment the game leaves the screen.
struct NotificationReminderState {
    int fullLivesRemainingMinutes = 0;           // LivesSystem.GetFullLivesRemainingTime()
    std::optional<platform::DateTime> lastSpin;  // the stored free-spin moment, if readable
    bool isWeaponAvailableNotBought = false;     // some gun in the shop waits to be bought
    platform::DateTime now{};
};

class NotificationReminders {
public:
    static constexpr long kComebackSeconds = 86400;
    static constexpr long kWeaponSeconds = 21600;
    static constexpr long kSpinPeriodSeconds = 86400;

    // Energy, free spin, comeback, weapon, in that order; each only when its condition holds.
    static std::vector<NotificationReminder> Due(const NotificationReminderState& state);

    // Quiet hours: a moment from 22:00 to 08:59 local time moves to the next 09:00 hour, with its
    // minutes and seconds kept (23:30 fires at 09:30, 03:40 at 09:40).
    static platform::DateTime OutOfQuietHours(platform::DateTime time);
};
