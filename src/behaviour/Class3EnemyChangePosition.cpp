/*
 * OnStart picks a point on a circle around the player and starts a routine that waits for arrival.
 * That routine writes taskStatus, which OnUpdate merely returns. The point is fixed at the start
 * and doesn't follow the player.
 */
#include "behaviour/Class3EnemyChangePosition.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "behaviour/Class3BehaviourEnemy.h"
#include "behaviour/EnemyTaskHelpers.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void Class3EnemyChangePosition::OnAwake() {
    class3Enemy = GetComponent<Class3BehaviourEnemy>();
    player = EnemyTaskHelpers::PlayerTransform();
}

void Class3EnemyChangePosition::OnStart() {
    taskStatus = platform::TaskStatus::Running;
    if (!class3Enemy || !player) return;
    const float angle = platform::Random::Range(0.0f, 6.2831853f);
    // An angle of 0 gives the offset (10, 0, 0) and a quarter turn about (0, 0, 10); the height
    // stays the player's.
    attackPosition =
        player->position() + platform::Vector3(kDistance * std::cos(angle), 0, kDistance * std::sin(angle));
    if (class3Enemy->agent) class3Enemy->agent->SetDestination(attackPosition);
    // A watcher left from an earlier run could otherwise report success for this one.
    StopRoutine(watcher_);
    watcher_ = StartRoutine(Watch());
}

platform::Routine Class3EnemyChangePosition::Watch() {
    taskStatus = platform::TaskStatus::Running;
    const float stop = class3Enemy->agent ? class3Enemy->agent->stoppingDistance : 0;
    while (glm::distance(class3Enemy->transform()->position(), attackPosition) > stop)
        co_await platform::NextFrame{};
    class3Enemy->PlayState("Idle");
    co_await platform::WaitForSeconds{kPause};
    taskStatus = platform::TaskStatus::Success;
}
