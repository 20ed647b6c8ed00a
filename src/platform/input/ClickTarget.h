#pragma once

namespace platform {

// What a script's click presses: a clickable widget (the UI's Button) implements it next to its
// Component base, and the script driver finds it with GetComponent<ClickTarget>().
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    virtual bool IsInteractable() const = 0;
    // Delivers pointer down, pointer up and click, as a real press would.
    virtual void OnScriptClick() = 0;
};

}  // namespace platform
