/*
 * Stateless helpers that the humanoid's attacks call with the enemy to act on. A roll takes two
 * steps: RollEnd fixes the landing point once against the nav mesh, then DoTranslateDuringRoll
 * slides the body there in time with the clip. The other methods drive the agent or look up cover
 * through the current session.
 */
#include "behaviour/HumanoidAttackSteps.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "behaviour/EnemyTaskRoutines.h"
#include "behaviour/HumanoidEnemy.h"
#include "levels/CoverObject.h"
#include "levels/ZoneDetails.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSystem.h"
#include "session/GameplayGameManager.h"

void HumanoidAttackSteps::Run(HumanoidEnemy& humanoid) {
    EnemyTaskRoutines::MoveOn(humanoid, humanoid.stateNameRun, humanoid.runSpeed);
}

void HumanoidAttackSteps::Stop(HumanoidEnemy& humanoid) {
    if (humanoid.agent) humanoid.agent->SetStopped(true);
}

void HumanoidAttackSteps::SetStoppingDistance(HumanoidEnemy& humanoid, float distance) {
    if (humanoid.agent) humanoid.agent->stoppingDistance = distance;
}

platform::Vector3 HumanoidAttackSteps::RollEnd(const HumanoidEnemy& humanoid, const platform::Vector3& start,
                                               const platform::Vector3& reference) {
    const auto* nav = humanoid.gameObject()->world()->GetSystem<platform::NavMeshSystem>();
    if (!nav || !nav->mesh()) return reference;
    platform::NavMeshHit hit;
    if (!nav->Raycast(start, reference, hit)) return reference;
    // Stop short of the mesh border the roll would cross, so the body never ends inside a wall.
    const platform::Vector3 along = hit.position - start;
    // With the border 2 units away the factor is (2 - 0.3) / 2 = 0.85, so the roll ends 1.7 units
    // from the start. At 0.3 or less the body stays put, which also keeps a zero length out of the
    // division.
    const float length = glm::length(along);
    if (length <= kRollWallMargin) return start;
    return start + along * ((length - kRollWallMargin) / length);
}

platform::Routine HumanoidAttackSteps::DoTranslateDuringRoll(HumanoidEnemy* humanoid, std::string stateName,
                                                             platform::Transform* reference) {
    if (!humanoid || !reference) co_return;
    const platform::Vector3 start = humanoid->transform()->position();
    // Both ends are fixed before the first wait: a reference riding on the body would otherwise
    // move ahead with it.
    const platform::Vector3 end = RollEnd(*humanoid, start, reference->position());
    // The clip may only start on the animator's next step.
    while (humanoid->anim && !humanoid->anim->GetCurrentAnimatorStateInfo(0).IsName(stateName))
        co_await platform::NextFrame{};
    while (humanoid->anim) {
        const auto info = humanoid->anim->GetCurrentAnimatorStateInfo(0);
        if (!info.IsName(stateName)) co_return;
        // Normalized time passes 1 once a clip loops, so the clamp holds the body at the end
        // point. At 0.25 a 4 unit roll has covered 1 unit.
        const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
        humanoid->transform()->SetPosition(start + (end - start) * t);
        co_await platform::NextFrame{};
    }
}

platform::Transform* HumanoidAttackSteps::ChooseCoverPoint() {
    const GameplayGameManager* session = GameplayGameManager::_instance;
    const ZoneDetails* zone = session ? session->currentZone.get() : nullptr;
    const CoverObject* cover = zone ? zone->GetNearestCoverObjectFromPlayer() : nullptr;
    return cover ? cover->GetCoverPoint() : nullptr;
}
