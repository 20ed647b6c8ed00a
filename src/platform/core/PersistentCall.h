#pragma once
// One configured call of an event: a target object and a registered action name
// ("BasicTutorialManager.SkipTutorial"), as a scene or template writes it:
//   "onClick": [{"target": "Managers/Tutorial", "method": "BasicTutorialManager.SkipTutorial"}]
// A global action ("SoundManager.PlayButtonSFX") needs no target.
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

namespace platform {

class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;

    void Fields(FieldVisitor& v) {
        v("target", target);
        v("method", method);
    }
    // Logs (once per call site) and does nothing when the target is gone or the action unknown.
    void Invoke() const;
};

void InvokeAll(const std::vector<PersistentCall>& calls);

}  // namespace platform
