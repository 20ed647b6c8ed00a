/*
 * Relays two clip end events from the bison body to the BullEnemy it refers to, which then runs
 * the callbacks BisonAttack has set there. With no bull assigned, an event is dropped.
 */
#include "behaviour/BisonBodyEvents.h"

#include "behaviour/BullEnemy.h"
#include "platform/core/FieldVisitor.h"

void BisonBodyEvents::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("bull", bull);
}

void BisonBodyEvents::AnimEventBisonAttackComplete() {
    if (bull) bull->AnimEventBisonAttackComplete();
}

void BisonBodyEvents::AnimEventBisonAttackGestureComplete() {
    if (bull) bull->AnimEventBisonAttackGestureComplete();
}

void BisonBodyEvents::AnimationEvents(platform::AnimationEventTable& table) {
    table.Add("AnimEventBisonAttackComplete", &BisonBodyEvents::AnimEventBisonAttackComplete);
    table.Add("AnimEventBisonAttackGestureComplete", &BisonBodyEvents::AnimEventBisonAttackGestureComplete);
}
