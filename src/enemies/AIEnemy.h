#pragma once
// The hub of a simple enemy: holds its parts, its configuration and its state, and runs its death.
#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

class AIEnemyDetection;
class AIEnemyMovement;
class AIEnemyAttack;
class AIEnemyAnimatorHandler;
class AIEnemyHealth;
class AIEnemyDeathAnimation;
class BaseLevel;
class EnemySfx;

class AIEnemy : public platform::Component {
    ZINTRA_COMPONENT(AIEnemy)
public:
    platform::Ref<platform::NavMeshAgent> _agent;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<AIEnemyDetection> _aiEnemyDetection;
    platform::Ref<AIEnemyMovement> _aiEnemyMovement;
    platform::Ref<AIEnemyAttack> _aiEnemyAttack;
    platform::Ref<AIEnemyAnimatorHandler> _aiEnemyAnimatorHandler;
    platform::Ref<AIEnemyHealth> _aiEnemyHealth;
    platform::Ref<AIEnemyDeathAnimation> _aiEnemyDeathAnimation;
    platform::Ref<BaseLevel> _baseLevel;  // set by the level that spawned it
    int _layerMask = platform::kAllLayers;
    int obstacleLayerMask = 0;
    platform::Ref<platform::ParticleSystem> coingEffect;
    int fallbackProbability = 0;
    bool isEnemyFallbacked = false;
    bool canEnemyFallback = false;
    int killReward = 0;
    float triggerRadius = 10;
    EnemyState enemyState = EnemyState::Idle;
    platform::Ref<platform::GameObject> droppedWeaponAmmo;  // the inactive ammunition pickup child
    EnemyType enemyType = EnemyType::Garoo;
    EnemyAttackType _EnemyAttackType = EnemyAttackType::Melee;
    platform::Ref<EnemySfx> sfx;
    platform::Ref<platform::Collider> _collider;

    // Seconds between death and the enemy's removal from the scene.
    static constexpr float kRemoveDelay = 4.2f;

    void Init();
    void KillSelf();
    void GivePlayerRandomAmmo();
    bool IsAlive() const { return enemyState != EnemyState::Dead; }
    // The session lets enemies act only while a level is being played.
    static bool IsGamePlaying();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;

private:
    platform::Routine RemoveAfterDeath();
};
