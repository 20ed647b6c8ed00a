#pragma once
// A free chair: sit down, have food brought to the table, stand up again.
#include "platform/core/Ref.h"
#include "restarea/BaseInteraction.h"

class ChairInteractionTrigger;

class ChairInteraction : public BaseInteraction {
    ZINTRA_COMPONENT(ChairInteraction)
public:
    platform::Ref<ChairInteractionTrigger> trigger;

    bool OnStart(InteractionTrigger* startedBy) override;
    bool OnEnd() override;
    void OnSit();
    void OnOrderFood();
    void OnStand();
    bool IsSitting() const { return sitting_; }

private:
    bool sitting_ = false;
};
