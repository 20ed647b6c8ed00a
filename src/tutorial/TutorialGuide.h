#pragma once
// Sergeant Vale's portrait on the tutorial overlay. The overlay's animator plays the guide's state
// while a message shows: it sways the portrait, and at the moments the clip marks it closes the
// eyes for a blink.
#include <string>

#include "platform/Fwd.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class TutorialGuide : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(TutorialGuide)
public:
    platform::Ref<platform::Image> imageGuide;
    std::string spriteOpen;
    std::string spriteBlink;
    float blinkTime = 0.12f;  // real seconds: the overlay also shows while the game stands paused

    void AnimEventBlink();
    bool isBlinking() const;

    void Fields(platform::FieldVisitor& v) override;
    void AnimationEvents(platform::AnimationEventTable& table) override;
    void OnDisable() override;

private:
    platform::Routine Blink();

    platform::RoutineHandle blink_;
};
