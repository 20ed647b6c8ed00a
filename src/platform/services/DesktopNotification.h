#pragma once
// One notification as the desktop shows it.
#include <string>

namespace platform {

struct DesktopNotification {
    std::string title;
    std::string text;
    std::string category;    // the channel it belongs to
    std::string iconPath;    // absolute path of a picture, or empty
    bool autoCancel = true;  // closes when the player clicks it
};

}  // namespace platform
