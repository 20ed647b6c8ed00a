#pragma once
// How the player's weapons hurt what they touch: simple enemies through their own health,
// behaviour-tree enemies through the health that also serves as their bar.
#include "core/GameEnums.h"
#include "platform/Fwd.h"

namespace Zintra::Weapon {

struct EnemyDamage {
    // True when `target` is tagged "Enemy" (whatever it took).
    static bool Apply(platform::GameObject& target, DamageSource source, float damage);
    // Only behaviour-tree enemies (a blast leaves simple enemies alone); true when one was hurt.
    static bool ApplyToBehaviourEnemy(platform::GameObject& target, DamageSource source, float damage);
};

}  // namespace Zintra::Weapon
