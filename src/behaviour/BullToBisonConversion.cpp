#include "behaviour/BullToBisonConversion.h"

#include "behaviour/BullEnemy.h"
#include "enemies/AIEnemyDeathAnimation.h"
#include "enemies/EnemyHealth.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

void BullToBisonConversion::OnAwake() {
    bullEnemy = GetComponent<BullEnemy>();
}

void BullToBisonConversion::OnStart() {
    taskStatus = platform::TaskStatus::Running;
    if (!bullEnemy) {
        taskStatus = platform::TaskStatus::Failure;
        return;
    }
    if (bullEnemy->psConversion) bullEnemy->psConversion->Play();
    StartRoutine(Convert());
}

platform::TaskStatus BullToBisonConversion::OnUpdate() {
    return taskStatus;
}

platform::Routine BullToBisonConversion::Convert() {
    // One frame for the burst to show before the bodies swap under it.
    co_await platform::WaitForSeconds{0};
    BullEnemy* bull = bullEnemy;
    if (bull->goBull) bull->goBull->SetActive(false);
    if (bull->goBison) bull->goBison->SetActive(true);
    if (bull->animBison) bull->anim = bull->animBison;
    // The bull's own death plays on the body just hidden; a bison body with a death of its own
    // takes over, so a converted bull still falls when it dies.
    if (bull->goBison)
        if (auto* death = bull->goBison->GetComponent<AIEnemyDeathAnimation>()) bull->deathAnim = death;
    if (bull->enemyHealth) {
        bull->enemyHealth->isDamageProbOn = false;
        bull->enemyHealth->SetHealth(kBisonHealth);
    }
    if (bull->bcForBison) {
        bull->bcForBison->center = bull->bcCenter;
        bull->bcForBison->size = bull->bcSize;
    }
    platform::Log::Info("BullToBisonConversion : ", bull->gameObject()->name, " turns into the bison");
    taskStatus = platform::TaskStatus::Success;
}
