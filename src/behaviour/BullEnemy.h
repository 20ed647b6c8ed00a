#pragma once
// The bull: a class-1 creature that strikes with its axe, dashes, and below a health threshold
// turns into the bison. Its special attacks read the thresholds from tree variables.
#include <functional>

#include "behaviour/Class1BehaviourEnemy.h"
#include "platform/anim/AnimationEventReceiver.h"

class BullEnemy : public Class1BehaviourEnemy, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(BullEnemy)
public:
    platform::Ref<platform::Transform> transformAttackRef;
    platform::Ref<platform::Transform> transformAttackDashRef;
    platform::Ref<platform::GameObject> goBull;
    platform::Ref<platform::GameObject> goBison;
    platform::Ref<platform::Animator> animBison;
    platform::Ref<platform::BoxCollider> bcForBison;
    platform::Vector3 bcCenter{0};
    platform::Vector3 bcSize{1};
    platform::Ref<platform::ParticleSystem> psAxeCenterAttack;
    int maskPlayer = 0;
    platform::Ref<platform::ParticleSystem> psConversion;
    float isHealthLessThanForBisonAttack = -1;
    float isHealthLessThanForBullDashAttack = -1;
    std::function<void()> actionAttackComplete;
    std::function<void()> actionBisonAttackComplete;
    std::function<void()> actionBisonAttackGestureComplete;

    void Init() override;
    void AnimEventAttackComplete();
    void AnimEventBisonAttackComplete();
    void AnimEventBisonAttackGestureComplete();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
