#pragma once
// Arms a creature's trigger-damage volumes when its strike or landing animation reaches the blow,
// so each strike hurts at most once and only during the blow.
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DamagePlayerOnTrigger;

class CreatureStrikeEvents : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(CreatureStrikeEvents)
public:
    std::vector<platform::Ref<DamagePlayerOnTrigger>> strikes;

    void AnimEventStrike();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
