#pragma once
// Opens a web address in the user's browser. Only http and https addresses are opened, so text
// from content or a save can never start another program.
#include <string>

namespace platform {

class UrlOpener {
public:
    // False (and logged) for any other scheme or when the system cannot open it.
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // Headless runs and tests record instead of opening a browser.
    static void SetRecordOnly(bool recordOnly);
    static const std::string& lastOpened();
};

}  // namespace platform
