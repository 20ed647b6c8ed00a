#pragma once
// The horror: a class-2 creature that can shrink into a rolling disk below a health threshold.
#include <functional>

#include "behaviour/Class2BehaviourEnemy.h"
#include "platform/anim/AnimationEventReceiver.h"

class HorrorEnemy : public Class2BehaviourEnemy, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(HorrorEnemy)
public:
    platform::Ref<platform::GameObject> goHorror;
    platform::Ref<platform::GameObject> goDisk;
    float isHealthLessThanForDiskAttack = -1;
    std::function<void()> actionShrinkComplete;

    void Init() override;
    void AnimEventShrinkComplete();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
