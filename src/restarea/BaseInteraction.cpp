/*
 * Uses the rest area's current-interaction slot as a lock: OnStart takes it only when empty, even
 * if this interaction is the holder, OnEnd frees it only for its holder, and isRunning changes
 * with it.
 */
#include "restarea/BaseInteraction.h"

#include "platform/core/FieldVisitor.h"
#include "restarea/RestArea.h"

bool BaseInteraction::OnStart(InteractionTrigger* /*trigger*/) {
    RestArea* area = RestArea::Instance;
    if (!area || area->currentBaseInteraction) return false;
    area->currentBaseInteraction = this;
    isRunning = true;
    return true;
}

bool BaseInteraction::OnEnd() {
    RestArea* area = RestArea::Instance;
    if (!area || area->currentBaseInteraction.get() != this) return false;
    area->currentBaseInteraction = nullptr;
    isRunning = false;
    return true;
}

void BaseInteraction::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("isRunning", isRunning);
}
