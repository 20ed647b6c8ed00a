#include "behaviour/CreatureStrikeEvents.h"

#include "enemies/DamagePlayerOnTrigger.h"
#include "platform/core/FieldVisitor.h"

void CreatureStrikeEvents::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("strikes", strikes);
}

void CreatureStrikeEvents::AnimEventStrike() {
    for (auto& strike : strikes)
        if (strike) strike->AttackPlayer();
}

void CreatureStrikeEvents::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventStrike", &CreatureStrikeEvents::AnimEventStrike);
}
