#pragma once
// The zone in front of a chair: it starts the chair interaction only while no guest sits there.
#include "restarea/InteractionTrigger.h"

class RestAreaChair;

class ChairInteractionTrigger : public InteractionTrigger {
    ZINTRA_COMPONENT(ChairInteractionTrigger)
public:
    platform::Ref<RestAreaChair> chair;

    void StartTrigger() override;
    void Fields(platform::FieldVisitor& v) override;
};
