#pragma once
// Local notifications on a desktop: the desktop has no scheduler that outlives the program, so
// notifications wait here, in the running program, and are shown once their moment has come
// (the owner calls ShowDue every frame, also while the window is minimised). Nothing is shown after
// the program ends.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WallClock.h"
#include "platform/services/DesktopNotification.h"
#include "platform/services/NotificationBackend.h"

namespace platform {

class DesktopNotifier {
public:
    explicit DesktopNotifier(std::unique_ptr<NotificationBackend> backend);
    // The desktop's own service (libnotify), announcing itself as `appName`.
    static std::unique_ptr<NotificationBackend> SystemBackend(const std::string& appName);

    // This notifier's identifier for the notification (from 1 up).
    int Schedule(DesktopNotification notification, DateTime fireTime);
    void ShowDue(DateTime now);
    // Closes every shown notification and drops every waiting one.
    void CancelAll();

    std::size_t pendingCount() const { return pending_.size(); }
    std::size_t shownCount() const { return shown_.size(); }

    // Told the reason the first time the service refuses or does not answer; later failures are
    // quiet (the notification is dropped either way).
    std::function<void(const std::string&)> onUnavailable;

private:
    struct Pending {
        int id;
        DesktopNotification notification;
        DateTime fireTime;
    };
    void ShowNow(const Pending& pending);

    std::unique_ptr<NotificationBackend> backend_;
    std::vector<Pending> pending_;
    std::vector<unsigned> shown_;
    int nextId_ = 1;
    bool reportedUnavailable_ = false;
};

}  // namespace platform
