/*
 * Gives the creature tasks their shared senses and movement, keeping no state of its own: what it
 * learns is written to the enemy passed in. FindNearestPlayer stores the target point there, and
 * the sight ray, LoweredTarget and IsInReach read that stored point, so a scan has to come first
 * for them to see where the target is now. CallNearByEnemy instead walks the enemies of the
 * current level.
 */
#include "behaviour/EnemyTaskRoutines.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "behaviour/BaseBehaviourLevel.h"
#include "behaviour/BehaviourEnemy.h"
#include "behaviour/BehaviourLevelManager.h"
#include "behaviour/Class2BehaviourEnemy.h"
#include "behaviour/Class3BehaviourEnemy.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"

using platform::Vector3;

namespace {
// Lengths and angles below this count as zero, which keeps the divisions below away from a null
// vector.
constexpr float kTiny = 1e-6f;

// A ray from `from` toward `to` as long as the gap between them; false (no hit) for a zero gap.
bool CastBetween(const Vector3& from, const Vector3& to, int mask, platform::RaycastHit& hit) {
    const Vector3 gap = to - from;
    const float length = glm::length(gap);
    if (length < kTiny) return false;
    return platform::Physics::Raycast(from, gap / length, hit, length, mask);
}

// Vector3.RotateTowards without a change of length: turns `current` toward `target` by at most
// `maxRadians`.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    if (currentLength < kTiny || targetLength < kTiny) return current;
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // A target within this step's budget is taken over exactly, so the turn does not overshoot.
    if (angle <= maxRadians || angle < kTiny) return to * currentLength;
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) < kTiny) {
        // Opposite directions: any perpendicular axis will do; prefer turning about up.
        axis = std::abs(from.y) < 0.99f ? glm::cross(from, Vector3(0, 1, 0))
                                        : glm::cross(from, Vector3(1, 0, 0));
    }
    axis = glm::normalize(axis);
    const platform::Quaternion turn = glm::angleAxis(maxRadians, axis);
    return glm::normalize(turn * from) * currentLength;
}
}  // namespace

// Distances run from the enemy's position to the candidate point, not along the raised ray. With
// the enemy at (0, 0, 0), a target at (10, 0, 0) and a hit at (9.5, 1, 0), the distance is about
// 9.55 and the hit is stored. With no target in the list the stored point keeps its earlier value.
void EnemyTaskRoutines::FindNearestPlayer(BehaviourEnemy& enemy) {
    const Vector3 self = enemy.transform()->position();
    const Vector3 up(0, 1, 0);
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& target : enemy.listAttackableTarget) {
        if (!target) continue;
        const Vector3 targetPosition = target->position();
        platform::RaycastHit hit;
        const bool struck = CastBetween(self + up, targetPosition + up, enemy.targetLayerMask, hit);
        const Vector3 candidate = struck ? hit.point : targetPosition;
        const float d = glm::distance(self, candidate);
        if (d < nearest) {
            nearest = d;
            enemy.currentAttackableTargetPosition = candidate;
        }
    }
}

bool EnemyTaskRoutines::CheckForObstacleBetweenPlayer(BehaviourEnemy& enemy, Vector3& rayOrigin,
                                                      Vector3& rayDirection, platform::RaycastHit& hit) {
    const platform::Transform* t = enemy.transform();
    rayOrigin = t->position() + t->up();
    const Vector3 gap = enemy.currentAttackableTargetPosition - rayOrigin;
    const float length = glm::length(gap);
    // Forward stands in when the target point coincides with the ray's origin, so the caller still
    // gets a direction although no ray is cast and the result is false.
    rayDirection = length > kTiny ? gap / length : t->forward();
    hit = {};
    return CastBetween(rayOrigin, enemy.currentAttackableTargetPosition, enemy.obstacleLayerMask, hit);
}

void EnemyTaskRoutines::RotateEnemy(BehaviourEnemy& enemy, const Vector3& aimPoint, float rotateSpeed,
                                    float deltaTime) {
    platform::Transform* t = enemy.transform();
    const Vector3 toAim = aimPoint - t->position();
    if (glm::length(toAim) < kTiny) return;
    // At a rotateSpeed of 15 and a tick of 0.02 s the step is at most 0.3 radians, about 17
    // degrees.
    const Vector3 turned = RotateTowards(t->forward(), toAim, rotateSpeed * deltaTime);
    if (glm::length(turned) < kTiny) return;
    t->SetRotation(platform::math::LookRotation(turned, Vector3(0, 1, 0)));
}

void EnemyTaskRoutines::MoveOn(BehaviourEnemy& enemy, const std::string& state, float speed) {
    enemy.PlayState(state);
    if (platform::NavMeshAgent* agent = enemy.agent.get()) {
        agent->SetStopped(false);
        agent->speed = speed;
    }
}

// Takes back the one unit by which the scan raises its ray: a hit stored as (9.5, 1, 0) becomes
// (9.5, 0, 0).
Vector3 EnemyTaskRoutines::LoweredTarget(const BehaviourEnemy& enemy) {
    return enemy.currentAttackableTargetPosition - Vector3(0, 1, 0);
}

bool EnemyTaskRoutines::IsInReach(const BehaviourEnemy& enemy) {
    // Without an agent the reach is zero, so only an exact match of positions counts.
    const float stop = enemy.agent ? enemy.agent->stoppingDistance : 0;
    return glm::distance(enemy.transform()->position(), LoweredTarget(enemy)) <= stop;
}

void EnemyTaskRoutines::CallNearByEnemy(const BehaviourEnemy& caller, BehaviuorEnemyClassType wanted,
                                        float callRange) {
    const BehaviourLevelManager* manager = BehaviourLevelManager::Instance;
    const BaseBehaviourLevel* level = manager ? manager->currentLevel.get() : nullptr;
    if (!level) return;
    const Vector3 from = caller.transform()->position();
    // Squares are compared to spare a root: a range of 10 gives 100, and a creature exactly 10
    // away is left out.
    const float rangeSquared = callRange * callRange;
    // A hurt creature calls on every tick, so the ones already called are passed over first.
    for (const auto& ref : level->enemies) {
        BehaviourEnemy* other = ref.get();
        if (!other || other->enemyClassType != wanted) continue;
        if (wanted == BehaviuorEnemyClassType::Class3 && other->isCallReceivedFromClass3) continue;
        const Vector3 gap = other->transform()->position() - from;
        if (glm::dot(gap, gap) >= rangeSquared) continue;
        if (wanted == BehaviuorEnemyClassType::Class3) {
            // The class tag alone does not prove the type, so a creature whose cast fails is
            // passed over.
            if (auto* class3 = dynamic_cast<Class3BehaviourEnemy*>(other))
                class3->OnCallReceiveFromClass3Enemy();
        } else if (wanted == BehaviuorEnemyClassType::Class2) {
            Class2BehaviourEnemy* class2 = other->AsClass2();
            if (class2 && !class2->isCallReceivedFromClass1) class2->OnCallReceiveFromClass1Enemy();
        }
    }
}
