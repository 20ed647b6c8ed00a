/*
 * Formats the clock to whole seconds, so calls within the same second give equal text.
 */
#include "platform/core/FileStamp.h"

#include <ctime>

namespace platform {

std::string FileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Four-digit years need 16 bytes, terminator included.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace platform
