/*
 * Hands the enemy component classes to the engine's TypeRegistry, one Register call per class. The
 * template argument has to be a declared type, which is why the component headers are included
 * here. A new enemy component needs both its include and its own line in the function.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyAttack.h"
#include "enemies/AIEnemyBlastAnimation.h"
#include "enemies/AIEnemyDetection.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/AIEnemyShrinkAnimation.h"
#include "enemies/AIEnemySplit.h"
#include "enemies/AllyDevPlacer.h"
#include "enemies/AnimatorAsDeathAnimation.h"
#include "enemies/ContactShadow.h"
#include "enemies/DamageFX.h"
#include "enemies/DamagePlayerOnTrigger.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemySfx.h"
#include "enemies/FireEnemyBullet.h"
#include "enemies/HealthBar.h"
#include "enemies/NPCCharacterAI.h"
#include "enemies/RagdollEffect.h"
#include "platform/core/TypeRegistry.h"

void RegisterEnemyTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<AIEnemy>();
    TypeRegistry::Register<AIEnemyDetection>();
    TypeRegistry::Register<AIEnemyMovement>();
    TypeRegistry::Register<AIEnemyAttack>();
    TypeRegistry::Register<AIEnemyAnimatorHandler>();
    TypeRegistry::Register<AIEnemyHealth>();
    // No include above bears this type's name; its declaration comes in through one of the other
    // enemy headers, so take care when trimming them.
    TypeRegistry::Register<AIEnemyDeathAnimation>();
    TypeRegistry::Register<AIEnemyBlastAnimation>();
    TypeRegistry::Register<AIEnemySplit>();
    TypeRegistry::Register<RagdollEffect>();
    TypeRegistry::Register<AnimatorAsDeathAnimation>();
    TypeRegistry::Register<AIEnemyShrinkAnimation>();
    TypeRegistry::Register<EnemyManager>();
    TypeRegistry::Register<EnemyHealth>();
    TypeRegistry::Register<HealthBar>();
    TypeRegistry::Register<DamageFX>();
    TypeRegistry::Register<ContactShadow>();
    TypeRegistry::Register<EnemySfx>();
    TypeRegistry::Register<EnemyBullet>();
    TypeRegistry::Register<FireEnemyBullet>();
    TypeRegistry::Register<DamagePlayerOnTrigger>();
    TypeRegistry::Register<NPCCharacterAI>();
    // NpcManager has no entry because it is a plain class with a static instance, not a Component.
    TypeRegistry::Register<AllyDevPlacer>();
}
