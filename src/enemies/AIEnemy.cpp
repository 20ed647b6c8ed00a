/*
 * Carries a simple enemy from its first frame to its removal. Start only calls Init; after that
 * this code waits until KillSelf is called. That one call shows the death, switches off the
 * marker, collider and agent, reports to the level and starts a routine that later deactivates the
 * object. enemyState, read through IsAlive, tells other code that the enemy is finished while its
 * body is still in the scene.
 */
#include "enemies/AIEnemy.h"

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyAttack.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/AIEnemyDetection.h"
#include "enemies/AIEnemyHealth.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyCrowdContacts.h"
#include "enemies/EnemyLevelLink.h"
#include "enemies/EnemySfx.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameplayGameManager.h"
#include "weapons/DroppedWeaponAmmo.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

// The level link, the enemy state, the two fallback flags and the collider are not listed, so a
// template cannot configure them.
void AIEnemy::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_agent", _agent);
    v("_animator", _animator);
    v("_aiEnemyDetection", _aiEnemyDetection);
    v("_aiEnemyMovement", _aiEnemyMovement);
    v("_aiEnemyAttack", _aiEnemyAttack);
    v("_aiEnemyAnimatorHandler", _aiEnemyAnimatorHandler);
    v("_aiEnemyHealth", _aiEnemyHealth);
    v("_aiEnemyDeathAnimation", _aiEnemyDeathAnimation);
    v("_layerMask", _layerMask);
    v("obstacleLayerMask", obstacleLayerMask);
    v("coingEffect", coingEffect);
    v("fallbackProbability", fallbackProbability);
    v("killReward", killReward);
    v("triggerRadius", triggerRadius);
    v("droppedWeaponAmmo", droppedWeaponAmmo);
    v("enemyType", enemyType);
    v("_EnemyAttackType", _EnemyAttackType);
    v("sfx", sfx);
}

void AIEnemy::Start() {
    Init();
}

void AIEnemy::Init() {
    // One killed before its first frame (a grenade on its spawn point) stays dead.
    if (enemyState != EnemyState::Dead) enemyState = EnemyState::Idle;
    if (!_collider) _collider = GetComponent<platform::Collider>();
    // Goes by the object's current layer, so the layer has to be set before this runs.
    EnemyCrowdContacts::Declare(*gameObject());
}

bool AIEnemy::IsGamePlaying() {
    return GameplayGameManager::_instance && GameplayGameManager::_instance->IsPlaying();
}

void AIEnemy::KillSelf() {
    // Has to come before the report to the level: a splitting enemy adds the enemies it carried to
    // the level here, and the level must have them before it hears of this death. The animator
    // bool is used only when no death component is set.
    if (_aiEnemyDeathAnimation) {
        _aiEnemyDeathAnimation->PlayEnemyDeathAnimation();
    } else if (_aiEnemyAnimatorHandler) {
        _aiEnemyAnimatorHandler->SetDeath(true);
    }
    // Off the map in this frame; the body stays a while for its death.
    if (auto* marker = GetComponent<platform::MinimapMarker>()) marker->SetEnabled(false);
    if (droppedWeaponAmmo && EnemyLevelLink::IsDefenceStructureLevel(_baseLevel.get()))
        GivePlayerRandomAmmo();
    if (_collider) _collider->SetEnabled(false);
    if (_agent) _agent->SetEnabled(false);
    if (_aiEnemyHealth) _aiEnemyHealth->HideHealthbar();
    StartRoutine(RemoveAfterDeath());
    // Set before the level is told, so whatever that call reaches already finds IsAlive() false.
    enemyState = EnemyState::Dead;
    EnemyLevelLink::OnEnemyDead(_baseLevel.get(), killReward);
    if (sfx) sfx->OnDied();
}

platform::Routine AIEnemy::RemoveAfterDeath() {
    if (IsGamePlaying() && coingEffect) coingEffect->Play();
    co_await platform::WaitForSeconds{kRemoveDelay};
    gameObject()->SetActive(false);
}

void AIEnemy::GivePlayerRandomAmmo() {
    if (!DataManager::_instance || !droppedWeaponAmmo) return;
    std::vector<PlayerWeaponData*> unlocked = DataManager::_instance->GetCurrentUnlockWeaponsList();
    if (unlocked.empty()) return;
    const int n = static_cast<int>(unlocked.size());
    // With 3 unlocked guns the index must be 0, 1 or 2, so this relies on n itself never being
    // drawn.
    const WeaponType type = unlocked[GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n)]->type;
    if (auto* pickup = droppedWeaponAmmo->GetComponent<Zintra::Weapon::DroppedWeaponAmmo>())
        pickup->SetDetails(type, 0);
}
