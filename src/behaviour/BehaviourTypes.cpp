/*
 * Enters the behaviour creatures into the platform's registries: components into TypeRegistry,
 * tree tasks into TaskRegistry and one named action into ActionRegistry. RegisterBehaviourTypes is
 * the entry point and calls the file-local task function last. The two halves belong together,
 * because tasks such as BullAttack look up their creature's component with GetComponent when they
 * awake. Nothing here keeps state of its own or checks for an earlier call.
 */
#include "behaviour/BehaviourTypes.h"

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourArena.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/BisonAttack.h"
#include "behaviour/BisonBodyEvents.h"
#include "behaviour/BullAttack.h"
#include "behaviour/BullAttackDash.h"
#include "behaviour/BullEnemy.h"
#include "behaviour/BullToBisonConversion.h"
#include "behaviour/CanClass2AttackPlayer.h"
#include "behaviour/CanClass3AttackPlayer.h"
#include "behaviour/Class1CallNearByEnemy.h"
#include "behaviour/Class1Idle.h"
#include "behaviour/Class1SeePlayer.h"
#include "behaviour/Class2AttackPlayer.h"
#include "behaviour/Class2BehaviourEnemy.h"
#include "behaviour/Class3AttackPlayer.h"
#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/Class3CallNearByEnemy.h"
#include "behaviour/Class3EnemyChangePosition.h"
#include "behaviour/Class3JumpAttackPlayer.h"
#include "behaviour/Class3RunTowardNearestEnemy.h"
#include "behaviour/Class3ScanNearByEnemy.h"
#include "behaviour/Class3SeePlayer.h"
#include "behaviour/Class3SelfExplosion.h"
#include "behaviour/CreatureSoundEvents.h"
#include "behaviour/CreatureStrikeEvents.h"
#include "behaviour/HorrorDiskAttack.h"
#include "behaviour/HorrorEnemy.h"
#include "behaviour/HumanoidAttackCover.h"
#include "behaviour/HumanoidAttackOpen.h"
#include "behaviour/HumanoidAttackRoll.h"
#include "behaviour/HumanoidEnemy.h"
#include "behaviour/HumanoidGun.h"
#include "behaviour/IdleImproved.h"
#include "behaviour/IsHealthLessThan.h"
#include "behaviour/SerpantRollAttack.h"
#include "behaviour/SerpentEnemy.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/ActionRegistry.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace {
// A new task class needs its own line here to be registered with the others. EnemySightCondition,
// the base of CanClass2AttackPlayer, has no entry; the derived condition is what gets registered.
void RegisterBehaviourTasks() {
    using platform::TaskRegistry;
    TaskRegistry::Register<Class1Idle>();
    TaskRegistry::Register<IdleImproved>();
    TaskRegistry::Register<Class1SeePlayer>();
    TaskRegistry::Register<Class1CallNearByEnemy>();
    TaskRegistry::Register<CanClass2AttackPlayer>();
    TaskRegistry::Register<Class2AttackPlayer>();
    // This task and the next three all work on a BullEnemy component. BullToBisonConversion swaps
    // the body and the animator but keeps that component, so BisonAttack still finds its callbacks
    // and run speed there.
    TaskRegistry::Register<BullAttack>();
    TaskRegistry::Register<BullAttackDash>();
    TaskRegistry::Register<BullToBisonConversion>();
    TaskRegistry::Register<BisonAttack>();
    TaskRegistry::Register<Class3SeePlayer>();
    TaskRegistry::Register<CanClass3AttackPlayer>();
    TaskRegistry::Register<Class3AttackPlayer>();
    TaskRegistry::Register<Class3JumpAttackPlayer>();
    TaskRegistry::Register<Class3EnemyChangePosition>();
    TaskRegistry::Register<Class3SelfExplosion>();
    TaskRegistry::Register<Class3ScanNearByEnemy>();
    TaskRegistry::Register<Class3RunTowardNearestEnemy>();
    TaskRegistry::Register<Class3CallNearByEnemy>();
    TaskRegistry::Register<IsHealthLessThan>();
    TaskRegistry::Register<HorrorDiskAttack>();
    TaskRegistry::Register<SerpantRollAttack>();
    TaskRegistry::Register<HumanoidAttackOpen>();
    TaskRegistry::Register<HumanoidAttackRoll>();
    TaskRegistry::Register<HumanoidAttackCover>();
}
}  // namespace

void RegisterBehaviourTypes() {
    using platform::TypeRegistry;
    // Base classes have entries beside the kinds built on them: BullEnemy derives from
    // Class1BehaviourEnemy, which derives from BehaviourEnemy, and all three are listed.
    TypeRegistry::Register<BehaviourEnemy>();
    TypeRegistry::Register<Class1BehaviourEnemy>();
    TypeRegistry::Register<Class2BehaviourEnemy>();
    TypeRegistry::Register<Class3BehaviourEnemy>();
    TypeRegistry::Register<BullEnemy>();
    TypeRegistry::Register<HumanoidEnemy>();
    TypeRegistry::Register<HorrorEnemy>();
    TypeRegistry::Register<SerpentEnemy>();
    TypeRegistry::Register<BaseBehaviourLevel>();
    TypeRegistry::Register<BehaviourLevelManager>();
    TypeRegistry::Register<CreatureStrikeEvents>();
    TypeRegistry::Register<HumanoidGun>();
    TypeRegistry::Register<CreatureSoundEvents>();
    TypeRegistry::Register<BisonBodyEvents>();
    TypeRegistry::Register<BehaviourArena>();
    // Binds the method to a text name. The string is separate from the member pointer, so renaming
    // the method does not change the name it is registered under.
    platform::ActionRegistry::Register<BehaviourArena>("WoundPackLeader", &BehaviourArena::WoundPackLeader);
    RegisterBehaviourTasks();
}
