#pragma once
#include "core/ButtonClickAnimationData.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiHandlers.h"

// Squashes a button while it is pressed and springs it back on release, relative to the scale it
// had when first pressed. Runs in unscaled time so buttons answer while the game is paused.
class ButtonAnimation : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
    ZINTRA_COMPONENT(ButtonAnimation)
public:
    platform::ConfigRef<ButtonClickAnimationData> data;
    platform::Vector3 initScale{1, 1, 1};
    bool isInitScaleSet = false;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

private:
    platform::Routine Animate(bool down);
};
