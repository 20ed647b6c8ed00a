#pragma once
// The desktop's clipboard. A run without a window (headless, tests) has none: the text is only kept
// for lastText().
#include <string>

namespace platform {

class Clipboard {
public:
    // False (and logged) when the desktop refused the text.
    static bool SetText(const std::string& text);
    static const std::string& lastText();
};

}  // namespace platform
