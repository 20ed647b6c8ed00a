#pragma once
// The humanoid: a class-1 fighter that fires and rolls; the roll end points ride on its body.
#include <functional>

#include "behaviour/Class1BehaviourEnemy.h"
#include "platform/anim/AnimationEventReceiver.h"

class HumanoidEnemy : public Class1BehaviourEnemy, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(HumanoidEnemy)
public:
    platform::Ref<platform::Transform> transformRefFrontRoll;
    platform::Ref<platform::Transform> transformRefLeftRoll;
    platform::Ref<platform::Transform> transformRefRightRoll;
    std::function<void()> actionFireComplete;
    std::function<void()> actionRollComplete;
    // Health fractions below which the tree turns to rolling and then to cover; -1 never does.
    float isHealthLessThanForRollAttack = -1;
    float isHealthLessThanForCoverAttack = -1;

    void Init() override;
    void AnimEventFireComplete();
    void AnimEventRollComplete();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
