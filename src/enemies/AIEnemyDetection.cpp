/*
 * Searches for a target every frame until one is found. isPlayerDetect then holds the search off,
 * and AIEnemyMovement clears it after a retreat so that it starts again. A pass gathers colliders
 * in a sphere, drops the enemy's own, checks the line of sight to the first one left and hands its
 * transform to the movement component.
 */
#include "enemies/AIEnemyDetection.h"

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyMovement.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "services/SoundManager.h"

void AIEnemyDetection::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_aiEnemy", _aiEnemy);
    v("_detectRadius", _detectRadius);
    v("canDetectObstacle", canDetectObstacle);
    v("detectionOriginOffset", detectionOriginOffset);
    v("targetLayerMask", targetLayerMask);
}

void AIEnemyDetection::Update() {
    if (!_aiEnemy || isPlayerDetect || !_aiEnemy->IsAlive() || !AIEnemy::IsGamePlaying()) return;
    isPlayerDetect = Detect();
}

bool AIEnemyDetection::Detect() {
    // Half of the configured offset is applied, so an offset of (0, 2, 0) raises the centre by 1.
    rayOrigin_ = transform()->position() + detectionOriginOffset * 0.5f;
    results_ = platform::Physics::OverlapSphere(rayOrigin_, _detectRadius, _aiEnemy->_layerMask);
    // The enemy's own colliders never count as something it has found.
    std::erase_if(results_,
                  [&](platform::Collider* c) { return c->transform()->IsChildOf(*_aiEnemy->transform()); });
    if (results_.empty()) return false;
    platform::Collider* candidate = results_.front();
    if (canDetectObstacle) {
        const platform::Vector3 toCandidate = candidate->WorldBounds().center() - rayOrigin_;
        const float distance = glm::length(toCandidate);
        // A candidate centred on the ray origin gives no direction to divide out, so it skips the
        // ray and counts as visible.
        rayDirection_ = distance > 1e-5f ? toCandidate / distance : platform::Vector3(0, 0, 1);
        if (distance > 1e-5f &&
            platform::Physics::Raycast(rayOrigin_, rayDirection_, distance, _aiEnemy->obstacleLayerMask))
            return false;
    }
    // This call is ignored if a hit has already given the enemy a target, yet the pass still
    // counts as a detection.
    if (_aiEnemy->_aiEnemyMovement) _aiEnemy->_aiEnemyMovement->SetPlayerTarget(candidate->transform());
    if (SoundManager::Instance) SoundManager::Instance->PlayGamePlayEnemyMusic();
    return true;
}
