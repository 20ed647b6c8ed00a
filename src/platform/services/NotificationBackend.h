#pragma once
// What shows and closes notifications on the desktop: the notification service over D-Bus, or a
// recorder in tests.
#include <optional>
#include <string>

#include "platform/services/DesktopNotification.h"

namespace platform {

class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    // The service's identifier of the shown notification; empty, with the reason in `error`, when
    // no service took it.
    virtual std::optional<unsigned> Show(const DesktopNotification& notification, std::string& error) = 0;
    virtual void Close(unsigned id) = 0;
};

}  // namespace platform
