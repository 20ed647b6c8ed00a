/*
 * Declares a death animation that trades animator control for physics by switching two sets of
 * colliders in opposition.
 */
#pragma once
// Death by toppling: the body's parts turn into loose physics bodies, pushed away from the player.
#include <vector>

#include "enemies/AIEnemyDeathAnimation.h"
#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RagdollEffect : public AIEnemyDeathAnimation {
    ZINTRA_COMPONENT(RagdollEffect)
public:
    platform::Ref<platform::Animator> _animator;
    // Order matters: the death push goes to the first entry. Null entries are skipped.
    std::vector<platform::Ref<platform::Collider>> _ragdollColliders;
    std::vector<platform::Ref<platform::Collider>> _otherColliders;
    float force = 10;
    float triggerWait = 1;

    void PlayEnemyDeathAnimation() override;
    void StopRagdollAnimation();
    void GetAllRagdollObject();
    platform::Vector3 pushDirection() const { return direction_; }

    void Fields(platform::FieldVisitor& v) override;

private:
    void SetRagdoll(bool on);
    platform::Routine TurnToTriggers();
    // Horizontal, with a length of at most 1; it stays as it was when a death finds no player.
    platform::Vector3 direction_{0, 0, 0};
};
