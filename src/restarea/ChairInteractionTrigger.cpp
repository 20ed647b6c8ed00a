/*
 * Refuses to start while the chair is occupied; with no chair set, the base trigger starts as
 * usual.
 */
#include "restarea/ChairInteractionTrigger.h"

#include "platform/core/FieldVisitor.h"
#include "restarea/RestAreaChair.h"

void ChairInteractionTrigger::Fields(platform::FieldVisitor& v) {
    InteractionTrigger::Fields(v);
    v("chair", chair);
}

void ChairInteractionTrigger::StartTrigger() {
    if (chair && chair->IsOccupied()) return;
    InteractionTrigger::StartTrigger();
}
