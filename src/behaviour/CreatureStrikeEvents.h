#pragma once
// Arms a creature's trigger-damage volumes when its strike or landing animation reaches the blow,
// so each strike hurts at most once and only during the blow. A strike volume's collider is on only
// for that moment: in a crowd, volumes that stayed on would touch every neighbour all the time.
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class DamagePlayerOnTrigger;

class CreatureStrikeEvents : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(CreatureStrikeEvents)
public:
    static constexpr float kStrikeTime = 0.25f;

    std::vector<platform::Ref<DamagePlayerOnTrigger>> strikes;

    void AnimEventStrike();

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;

private:
    platform::Routine Strike(DamagePlayerOnTrigger* strike);
};
