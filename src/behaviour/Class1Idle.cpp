/*
 * Each tick compares the creature's distance from its position at awake with the agent's stopping
 * distance, and picks standing or walking back. Animation and agent orders go out only when that
 * choice changes, so the state isn't replayed every frame.
 */
#include "behaviour/Class1Idle.h"

#include <glm/geometric.hpp>

#include "behaviour/Class1BehaviourEnemy.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

void Class1Idle::OnAwake() {
    class1Enemy = GetComponent<Class1BehaviourEnemy>();
    if (class1Enemy) enemyStartingPosition = class1Enemy->transform()->position();
}

void Class1Idle::OnStart() {
    // Forgetting the last choice makes the first tick after a restart give its orders again.
    action = IdleSimpleAction::None;
}

platform::TaskStatus Class1Idle::OnUpdate() {
    if (!class1Enemy || !class1Enemy->agent) return platform::TaskStatus::Running;
    const float distance = glm::distance(class1Enemy->transform()->position(), enemyStartingPosition);
    // With a stopping distance of 1, a creature 0.8 away idles and one 1.5 away walks home.
    SetAction(distance <= class1Enemy->agent->stoppingDistance ? IdleSimpleAction::Idle
                                                               : IdleSimpleAction::FleeToIdle);
    return platform::TaskStatus::Running;
}

void Class1Idle::SetAction(IdleSimpleAction next) {
    if (next == action) return;
    action = next;
    platform::NavMeshAgent& agent = *class1Enemy->agent;
    if (action == IdleSimpleAction::Idle) {
        class1Enemy->PlayState(class1Enemy->stateNameIdle);
        agent.SetStopped(true);
    } else if (action == IdleSimpleAction::FleeToIdle) {
        class1Enemy->PlayState(class1Enemy->stateNameWalk);
        agent.SetStopped(false);
        agent.speed = class1Enemy->walkSpeed;
        agent.SetDestination(enemyStartingPosition);
    }
}
