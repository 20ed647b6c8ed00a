#include "enemies/EnemyCrowdContacts.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

void EnemyCrowdContacts::Declare(const platform::GameObject& enemy) {
    const int layer = enemy.layer();
    // The matrix changes once: every later change would make each collision world re-add all.
    if (!platform::Physics::GetIgnoreLayerTriggers(layer, layer))
        platform::Physics::IgnoreLayerTriggers(layer, layer);
}
