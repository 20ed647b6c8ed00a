/*
 * Shows desktop notifications through libnotify and closes them again by id. The library is
 * started by the first Show, and a notification that was shown is kept in `shown_` under its id.
 * The map owns one reference to each object, which Close or the destructor gives back.
 */
#include "platform/services/LibnotifyBackend.h"

#include <libnotify/notify.h>

#include <utility>

namespace platform {

namespace {

// Takes ownership of `error`. The text is copied before the error is freed, because the message
// belongs to it.
std::string TakeMessage(GError* error, const char* fallback) {
    if (!error) return fallback;
    std::string message = error->message ? error->message : fallback;
    g_error_free(error);
    return message;
}

}  // namespace

LibnotifyBackend::LibnotifyBackend(std::string appName) : appName_(std::move(appName)) {}

LibnotifyBackend::~LibnotifyBackend() {
    // The objects are released before the library is shut down.
    for (auto& [id, n] : shown_) g_object_unref(n);
    if (initialised_) notify_uninit();
}

bool LibnotifyBackend::EnsureInit(std::string& error) {
    if (initialised_) return true;
    // A failed start leaves the flag false, so the next Show tries again.
    initialised_ = notify_init(appName_.c_str());
    if (!initialised_) error = "libnotify could not start";
    return initialised_;
}

std::optional<unsigned> LibnotifyBackend::Show(const DesktopNotification& notification, std::string& error) {
    if (!EnsureInit(error)) return std::nullopt;
    NotifyNotification* n =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                notification.iconPath.empty() ? nullptr : notification.iconPath.c_str());
    notify_notification_set_category(n, notification.category.c_str());
    notify_notification_set_urgency(n, NOTIFY_URGENCY_NORMAL);
    // A resident notification stays after it is clicked; the default one goes.
    notify_notification_set_hint(n, "resident", g_variant_new_boolean(!notification.autoCancel));
    if (!notification.iconPath.empty())
        notify_notification_set_hint(n, "image-path", g_variant_new_string(notification.iconPath.c_str()));
    GError* gerror = nullptr;
    if (!notify_notification_show(n, &gerror)) {
        error = TakeMessage(gerror, "the notification service did not answer");
        // The object has not entered the map, so its reference must be dropped here.
        g_object_unref(n);
        return std::nullopt;
    }
    gint id = 0;
    // Read only after a successful show, which is when the service has assigned the id.
    g_object_get(n, "id", &id, nullptr);
    shown_[static_cast<unsigned>(id)] = n;
    return static_cast<unsigned>(id);
}

void LibnotifyBackend::Close(unsigned id) {
    auto it = shown_.find(id);
    // An unknown id is ignored, so closing twice does no harm.
    if (it == shown_.end()) return;
    auto* n = static_cast<NotifyNotification*>(it->second);
    GError* gerror = nullptr;
    // Already gone (the player dismissed it, the service restarted): nothing more to do.
    if (!notify_notification_close(n, &gerror) && gerror) g_error_free(gerror);
    g_object_unref(n);
    shown_.erase(it);
}

}  // namespace platform
