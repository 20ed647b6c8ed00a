#pragma once
// The bison body carries its own animator, so its clips' end events arrive on the body's object;
// this passes them on to the bull that owns the body.
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BullEnemy;

class BisonBodyEvents : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(BisonBodyEvents)
public:
    platform::Ref<BullEnemy> bull;

    void AnimEventBisonAttackComplete();
    void AnimEventBisonAttackGestureComplete();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
