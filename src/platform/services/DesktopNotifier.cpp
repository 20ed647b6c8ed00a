/*
 * Holds scheduled notifications in memory, hands the due ones to the backend and keeps the ids it
 * returns so that CancelAll can close them.
 */
#include "platform/services/DesktopNotifier.h"

#include <algorithm>
#include <utility>

#include "platform/services/LibnotifyBackend.h"

namespace platform {

DesktopNotifier::DesktopNotifier(std::unique_ptr<NotificationBackend> backend)
    : backend_(std::move(backend)) {}

std::unique_ptr<NotificationBackend> DesktopNotifier::SystemBackend(const std::string& appName) {
    return std::make_unique<LibnotifyBackend>(appName);
}

int DesktopNotifier::Schedule(DesktopNotification notification, DateTime fireTime) {
    const int id = nextId_++;
    pending_.push_back({id, std::move(notification), fireTime});
    return id;
}

void DesktopNotifier::ShowDue(DateTime now) {
    if (pending_.empty()) return;
    // Shown in the order they were scheduled; the due ones leave the list before any is shown.
    std::vector<Pending> due;
    // A fire time equal to now counts as due: with times 5, 12, 8 and now at 8, the entries 5 and
    // 8 move to the front and 12 stays.
    auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                            [now](const Pending& p) { return p.fireTime <= now; });
    std::move(pending_.begin(), firstLater, std::back_inserter(due));
    pending_.erase(pending_.begin(), firstLater);
    // The loop runs over a local list, so an onUnavailable callback that schedules again cannot
    // invalidate it.
    for (const Pending& p : due) ShowNow(p);
}

void DesktopNotifier::ShowNow(const Pending& pending) {
    if (!backend_) return;
    std::string error;
    const auto id = backend_->Show(pending.notification, error);
    if (id) {
        // This is the backend's id, unrelated to the one Schedule returned.
        shown_.push_back(*id);
        return;
    }
    if (reportedUnavailable_) return;
    reportedUnavailable_ = true;
    if (onUnavailable) onUnavailable(error);
}

void DesktopNotifier::CancelAll() {
    pending_.clear();
    if (backend_)
        for (unsigned id : shown_) backend_->Close(id);
    shown_.clear();
}

}  // namespace platform
