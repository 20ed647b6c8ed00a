#pragma once
// Death by an animator state (a fall, a melt, a spin), after which the body drops.
#include <string>

#include "enemies/AIEnemyDeathAnimation.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"

class AnimatorAsDeathAnimation : public AIEnemyDeathAnimation {
    ZINTRA_COMPONENT(AnimatorAsDeathAnimation)
public:
    platform::Ref<platform::Animator> animator;
    std::string stateName = "Death";
    platform::Ref<platform::Collider> bcMain;
    float waitForDisableCollider = 1.5f;
    platform::Ref<platform::Rigidbody> rbMain;
    platform::Ref<platform::NavMeshAgent> agent;

    void PlayEnemyDeathAnimation() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine LetBodyFall();
};
