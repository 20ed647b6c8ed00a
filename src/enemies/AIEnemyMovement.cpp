/*
 * Walks the enemy to _target and tells the other components when it is in reach. Update turns a
 * stopped enemy, finds the point to measure to, then calls Arrive or Approach by distance, and
 * these switch the agent, the walk animation and canEnemyAttack. A retreat takes the same path:
 * Fallback puts a spawn point in _target, and Arrive ends the retreat there and clears the target
 * so that detection can choose a new one.
 */
#include "enemies/AIEnemyMovement.h"

#include <algorithm>
#include <cmath>

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyAnimatorHandler.h"
#include "enemies/AIEnemyAttack.h"
#include "enemies/AIEnemyDetection.h"
#include "enemies/EnemyLevelLink.h"
#include "enemies/EnemySfx.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using platform::Vector3;

void AIEnemyMovement::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_aiEnemy", _aiEnemy);
    v("moveSpeed", moveSpeed);
    v("rotateSpeed", rotateSpeed);
}

void AIEnemyMovement::Start() {
    Init();
}

void AIEnemyMovement::Init() {
    if (!_aiEnemy) return;
    // Until these are copied agent_ is empty and Update returns early.
    agent_ = _aiEnemy->_agent;
    animator_ = _aiEnemy->_animator;
    if (agent_) agent_->speed = moveSpeed;
}

void AIEnemyMovement::SetPlayerTarget(platform::Transform* t) {
    // The first target wins: detection and hits both call this, and the enemy keeps what it has
    // until _target is cleared or replaced directly.
    if (_target || !t || !_aiEnemy || !_aiEnemy->IsAlive()) return;
    _target = t;
    _aiEnemy->enemyState = EnemyState::Chasing;
    if (_aiEnemy->sfx) _aiEnemy->sfx->OnChaseStart();
}

void AIEnemyMovement::SetForceFullyTarget(platform::Transform* t) {
    _target = t;
}

bool AIEnemyMovement::IsEnemyChasingPlayer() const {
    return _aiEnemy && _aiEnemy->IsAlive() && _target;
}

void AIEnemyMovement::Fallback() {
    if (_aiEnemy->_aiEnemyAttack) _aiEnemy->_aiEnemyAttack->canEnemyAttack = false;
    platform::Transform* spawn = EnemyLevelLink::RandomSpawnPoint(_aiEnemy->_baseLevel.get());
    if (!spawn) {
        // Nowhere to fall back to (no level): count the retreat as done and keep fighting.
        _aiEnemy->isEnemyFallbacked = true;
        return;
    }
    // Written directly because SetPlayerTarget refuses a new target while one is set.
    // CheckFallback has already set canEnemyFallback, which is how Arrive knows that this
    // destination ends a retreat.
    _target = spawn;
    if (_aiEnemy->sfx) {
        _aiEnemy->sfx->OnRetreat();
        _aiEnemy->sfx->OnChaseEnd();
    }
}

void AIEnemyMovement::Update() {
    if (!_aiEnemy || !_target || !agent_ || !_aiEnemy->IsAlive() || !AIEnemy::IsGamePlaying()) return;
    // A standing enemy has to keep turning, since its target may circle it without leaving the
    // stopping distance.
    if (agent_->isStopped()) FaceTarget(_target->position());
    const Vector3 point = ResolveTargetPoint();
    const Vector3 position = transform()->position();
    // Height is left out: a target 3 away on x, 4 on z and 10 above counts as 5 away.
    const float distance = glm::length(platform::Vector2(point.x - position.x, point.z - position.z));
    if (distance <= agent_->stoppingDistance)
        Arrive();
    else
        Approach();
}

void AIEnemyMovement::FaceTarget(const Vector3& targetPosition) {
    Vector3 desired = targetPosition - transform()->position();
    Vector3 current = transform()->forward();
    desired.y = current.y = 0;
    // A target straight above or below has no flat direction, and normalising a zero vector would
    // give invalid numbers, so the heading is kept.
    if (glm::length(desired) < 1e-4f || glm::length(current) < 1e-4f) return;
    desired = glm::normalize(desired);
    current = glm::normalize(current);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(current, desired), -1.0f, 1.0f));
    // At 5 radians per second a 0.02 s frame turns by at most 0.1, and the smaller remaining angle
    // wins near the end so the turn does not overshoot.
    const float step = std::min(angle, rotateSpeed * platform::Time::deltaTime);
    // The sign picks the shorter way round. Facing +z with the target towards +x, the cross
    // product has y = 1, so the turn is positive; a target exactly behind gives about 0 and either
    // way is equally short.
    const float sign = glm::cross(current, desired).y < 0 ? -1.0f : 1.0f;
    const Vector3 turned = glm::angleAxis(sign * step, Vector3(0, 1, 0)) * current;
    transform()->SetForward(turned);
}

// Whatever of the target layers stands in the way becomes the target, and distances are taken
// to its surface.
Vector3 AIEnemyMovement::ResolveTargetPoint() {
    const Vector3 up(0, 1, 0);
    const Vector3 from = transform()->position() + up;
    const Vector3 to = _target->position() + up;
    const float length = glm::distance(from, to);
    if (length < 1e-5f) return _target->position();
    platform::RaycastHit hit;
    // A wide target can be reached by its near face: if its pivot is 4 units away but the ray
    // meets it after 1, the distance is 1. The raised height of the hit point does not matter, as
    // Update compares only x and z.
    if (platform::Physics::Raycast(from, (to - from) / length, hit, length, _aiEnemy->_layerMask) &&
        !hit.collider->transform()->IsChildOf(*_aiEnemy->transform())) {
        _target = hit.collider->transform();
        return hit.point;
    }
    return _target->position();
}

void AIEnemyMovement::Arrive() {
    if (_aiEnemy->_aiEnemyAnimatorHandler) _aiEnemy->_aiEnemyAnimatorHandler->SetWalk(false);
    const bool retreatPending = _aiEnemy->canEnemyFallback && !_aiEnemy->isEnemyFallbacked;
    if (!retreatPending) {
        if (_aiEnemy->_aiEnemyAttack) _aiEnemy->_aiEnemyAttack->canEnemyAttack = true;
    } else {
        _aiEnemy->isEnemyFallbacked = true;
        // Both resets are needed for a new search: the flag lets AIEnemyDetection run again, and
        // an empty _target lets SetPlayerTarget accept what it finds.
        if (_aiEnemy->_aiEnemyDetection) _aiEnemy->_aiEnemyDetection->isPlayerDetect = false;
        _target = nullptr;
    }
    agent_->SetStopped(true);
}

void AIEnemyMovement::Approach() {
    if (agent_->isStopped()) agent_->SetStopped(false);
    // Once a retreat is over, isEnemyFallbacked stays set and walking no longer switches attacks
    // off.
    if (!_aiEnemy->isEnemyFallbacked && _aiEnemy->_aiEnemyAttack)
        _aiEnemy->_aiEnemyAttack->canEnemyAttack = false;
    // Renewed on every call so that the path follows a moving target.
    agent_->SetDestination(_target->position());
    if (_aiEnemy->_aiEnemyAnimatorHandler) _aiEnemy->_aiEnemyAnimatorHandler->SetWalk(true);
}
