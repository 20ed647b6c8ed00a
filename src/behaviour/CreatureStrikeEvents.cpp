/*
 * One clip event starts a separate routine for each listed volume, skipping null entries. The
 * routine arms the damage component, then switches the collider on for a quarter of a second.
 */
#include "behaviour/CreatureStrikeEvents.h"

#include "enemies/DamagePlayerOnTrigger.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"

void CreatureStrikeEvents::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("strikes", strikes);
}

void CreatureStrikeEvents::AnimEventStrike() {
    for (auto& strike : strikes)
        if (strike) StartRoutine(Strike(strike.get()));
}

platform::Routine CreatureStrikeEvents::Strike(DamagePlayerOnTrigger* strike) {
    platform::Ref<platform::Collider> volume = strike->GetComponent<platform::Collider>();
    // Armed before the collider comes on, so the first contact already finds it ready.
    strike->AttackPlayer();
    // A volume already on is timed by its task (the jump's landing blow): it is only armed.
    if (!volume || volume->enabled()) co_return;
    volume->SetEnabled(true);
    co_await platform::WaitForSeconds{kStrikeTime};
    // Tested again because the collider may be gone after the wait.
    if (volume) volume->SetEnabled(false);
}

void CreatureStrikeEvents::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventStrike", &CreatureStrikeEvents::AnimEventStrike);
}
