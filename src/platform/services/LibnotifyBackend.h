#pragma once
// Notifications through libnotify: the freedesktop notification service on the session bus.
// Every call is a short synchronous bus call; with no bus or no service, Show fails at once.
#include <map>
#include <string>

#include "platform/services/NotificationBackend.h"

namespace platform {

class LibnotifyBackend final : public NotificationBackend {
public:
    explicit LibnotifyBackend(std::string appName);
    ~LibnotifyBackend() override;
    LibnotifyBackend(const LibnotifyBackend&) = delete;
    LibnotifyBackend& operator=(const LibnotifyBackend&) = delete;

    std::optional<unsigned> Show(const DesktopNotification& notification, std::string& error) override;
    void Close(unsigned id) override;

private:
    bool EnsureInit(std::string& error);

    std::string appName_;
    bool initialised_ = false;
    std::map<unsigned, void*> shown_;  // NotifyNotification objects, kept to close them
};

}  // namespace platform
