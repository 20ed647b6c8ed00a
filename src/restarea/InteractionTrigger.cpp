/*
 * Turns the player's entering and leaving of a zone into OnStart and OnEnd calls on one linked
 * interaction; colliders without the player tag are ignored.
 */
#include "restarea/InteractionTrigger.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "restarea/BaseInteraction.h"

void InteractionTrigger::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("baseInteraction", baseInteraction);
}

void InteractionTrigger::StartTrigger() {
    // The interaction is handed the zone that began it; OnEnd gets no such argument.
    if (baseInteraction) baseInteraction->OnStart(this);
}

void InteractionTrigger::EndTrigger() {
    if (baseInteraction) baseInteraction->OnEnd();
}

void InteractionTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->CompareTag(Constants::PLAYER_TAG)) StartTrigger();
}

void InteractionTrigger::OnTriggerExit(platform::Collider& other) {
    if (other.gameObject()->CompareTag(Constants::PLAYER_TAG)) EndTrigger();
}
