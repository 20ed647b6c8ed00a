/*
 * Fires configured event calls by handing the method name to ActionRegistry, first as a global
 * action, then against the target.
 */
#include "platform/core/PersistentCall.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void PersistentCall::Invoke() const {
    // Tried first because a global action may have no target, and the null check below would drop
    // it.
    if (ActionRegistry::InvokeGlobal(method)) return;
    if (!target) {
        Log::WarnOnce("PersistentCall.target." + method,
                      "PersistentCall : the target of " + method + " is gone");
        return;
    }
    if (!ActionRegistry::Invoke(method, *target))
        Log::WarnOnce("PersistentCall.method." + method,
                      "PersistentCall : " + target->name + " has no active component answering " + method);
}

void InvokeAll(const std::vector<PersistentCall>& calls) {
    const auto snapshot = calls;  // a call may destroy the widget that holds the list
    for (const auto& call : snapshot) call.Invoke();
}

}  // namespace platform
