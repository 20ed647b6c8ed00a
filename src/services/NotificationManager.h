#pragma once
// Reminders while the game is in the background: when energy is full, when the free spin is
// ready, after a day away, and when a gun waits in the shop. They are scheduled each time the game
// leaves the screen and all cancelled when it comes back; on a desktop they live in the running
// game, so a player who quits gets none.
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "platform/core/Component.h"
#include "platform/core/WallClock.h"

namespace platform {
class DesktopNotifier;
class NotificationBackend;
}  // namespace platform

struct NotificationChannel {
    const char* identifier;
    const char* name;
    const char* description;
};

class NotificationManager : public platform::Component {
    ZINTRA_COMPONENT(NotificationManager)
public:
    static NotificationManager* Instance;
    static constexpr std::array<NotificationChannel, 4> channels{{
        {"Energy", "Energy", "When energy is full available"},
        {"Spin", "Spin", "When free spin is available"},
        {"Comeback", "Comeback", "After 24 hours"},
        {"WeaponUnlcok", "WeaponUnlcok", "WeaponUnlcok but not bought"},
    }};
    static constexpr const char* kSpinTimeKey = Constants::SPIN_WHEEL_TIME_KEY;
    // Seconds that replace every reminder's delay for a run (ZINTRA_NOTIFICATION_DELAY=5), so the
    // reminders can be seen without waiting hours.
    static constexpr const char* kDelayVariable = "ZINTRA_NOTIFICATION_DELAY";

    bool isSetNotification = true;
    bool isPaused = false;
    bool isFromPause = false;
    std::chrono::hours oneDay{24};
    std::string iconPath = "icons/zintra.png";

    NotificationManager();
    NotificationManager(const NotificationManager& other);
    ~NotificationManager() override;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void SendAllNotifications();
    int SendNotification(const std::string& titleText, const std::string& bodyText,
                         const std::string& channelId, long notificationTimeInSeconds,
                         bool isAutoCancelEnable);
    static platform::DateTime SetLocalTimeForNotification(platform::DateTime time);
    void CancelAllNotification();

    // Tests put a recorder where the desktop's notification service would be.
    void UseBackend(std::unique_ptr<platform::NotificationBackend> backend);
    const platform::DesktopNotifier* notifier() const { return notifier_.get(); }

private:
    std::string IconFile() const;

    std::unique_ptr<platform::DesktopNotifier> notifier_;
};
