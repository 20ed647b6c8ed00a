#pragma once
// A marked zone on the floor: the player walking in starts its interaction, walking out ends it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseInteraction;

class InteractionTrigger : public platform::Component {
    ZINTRA_COMPONENT(InteractionTrigger)
public:
    platform::Ref<BaseInteraction> baseInteraction;

    virtual void StartTrigger();
    virtual void EndTrigger();

    void Fields(platform::FieldVisitor& v) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
