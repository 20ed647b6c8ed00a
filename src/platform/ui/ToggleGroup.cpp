/*
 * Holds the registered toggles and keeps them exclusive by calling back into them. A toggle
 * registers itself and reports when it comes on, and NotifyToggleOn then switches off the rest.
 * The allowSwitchOff rule is applied elsewhere, in EnsureValidState and in the toggle's click
 * handling.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy because SetIsOn runs listeners, which may register or unregister toggles and so
    // invalidate iterators into toggles_.
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (r && r->isOn) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Lets a listener that calls EnsureValidState during the loop return early instead of turning
    // a toggle back on.
    allowSwitchOff = true;
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isActiveAndEnabled()) {
            // The return must follow directly, as listeners run here may change toggles_ under the
            // loop.
            t->SetIsOn(true);
            return;
        }
}

}  // namespace platform
