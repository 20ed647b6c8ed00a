#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, exactly one once any is (clicking the
// one that is on leaves it on).
class ToggleGroup final : public Component {
    ZINTRA_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}
    void Fields(FieldVisitor& v) override;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns the others off (called by a toggle that came on).
    void NotifyToggleOn(Toggle* on, bool notify);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With switching off disallowed, turns the first toggle on when none is.
    void EnsureValidState();

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
