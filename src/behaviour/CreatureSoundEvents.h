#pragma once
// Sounds a creature's clips call for by name ("AnimEventSound" with the sound as its text), and
// one played when the object comes on (a body that appears with a roar).
#include <string>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"

class CreatureSoundEvents : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(CreatureSoundEvents)
public:
    std::string soundOnEnable;

    void AnimEventSound(const std::string& sound);

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
};
