#include "behaviour/RollingAttackSteps.h"

#include <glm/geometric.hpp>

#include "behaviour/BehaviourEnemy.h"
#include "behaviour/EnemyTaskRoutines.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

bool RollingAttackSteps::IsCloseEnoughToRoll(const BehaviourEnemy& enemy) {
    const platform::Vector3 aim = EnemyTaskRoutines::LoweredTarget(enemy);
    return glm::distance(enemy.transform()->position(), aim) <= kRollDistance;
}

void RollingAttackSteps::Move(BehaviourEnemy& enemy, bool moving, float speed) {
    if (!enemy.agent) return;
    enemy.agent->SetStopped(!moving);
    if (moving) enemy.agent->speed = speed;
}

platform::Routine RollingAttackSteps::WatchAttack(BehaviourEnemy* enemy, std::string attackState,
                                                  std::function<void()> done) {
    // The graph leads from the unfolding clip into the attack; wait for it to get there. Plain
    // frame waits: g++12 mishandles a capturing lambda held by an awaited temporary.
    do {
        co_await platform::NextFrame{};
    } while (enemy->anim && !enemy->anim->GetCurrentAnimatorStateInfo(0).IsName(attackState));
    while (enemy->anim) {
        const platform::AnimatorStateInfo info = enemy->anim->GetCurrentAnimatorStateInfo(0);
        if (!info.IsName(attackState) || info.normalizedTime >= 1) break;
        co_await platform::NextFrame{};
    }
    done();
}

platform::Routine RollingAttackSteps::CoolDown(std::function<void()> done) {
    co_await platform::WaitForSeconds{kCoolDownSeconds};
    done();
}
