/*
 * Compares the creature's health with a threshold settled once in OnAwake, where a named tree
 * variable can replace the field's own value.
 */
#include "behaviour/IsHealthLessThan.h"

#include "behaviour/BehaviourEnemy.h"
#include "platform/bt/TreeVariables.h"
#include "platform/core/FieldVisitor.h"

void IsHealthLessThan::Fields(platform::FieldVisitor& v) {
    v("normHealthOverrideVar", normHealthOverrideVar);
    v("normHealth", normHealth);
}

void IsHealthLessThan::OnAwake() {
    enemy = GetComponent<BehaviourEnemy>();
    if (!normHealthOverrideVar.empty()) variables().Get(normHealthOverrideVar, normHealth);
}

platform::TaskStatus IsHealthLessThan::OnUpdate() {
    if (!enemy) return platform::TaskStatus::Failure;
    // The comparison is strict: health of exactly 0.5 fails against a threshold of 0.5. A missing
    // enemy fails as well.
    return enemy->NormalizedHealth() < normHealth ? platform::TaskStatus::Success
                                                  : platform::TaskStatus::Failure;
}
