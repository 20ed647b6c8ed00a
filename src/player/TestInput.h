#pragma once
// Fixed directions for tests and scripted runs. While `followScript` is set, each read takes the
// script driver's "move" and "aim" vectors (platform::TestInputState). A direction left at rest
// reads `touchInput` (the on-screen joysticks), so a script's pointer on a stick steers as a finger.
#include "platform/core/Ref.h"
#include "player/BaseInput.h"

class TestInput : public BaseInput {
    ZINTRA_COMPONENT(TestInput)
public:
    platform::Vector2 moveVector{0, 0};
    platform::Vector2 aimDirection{0, 0};
    bool followScript = true;
    platform::Ref<BaseInput> touchInput;

    TestInput() { type = InputType::Test; }

    platform::Vector2 GetMovementDirection() override;
    platform::Vector2 GetAimDirection() override;

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Vector2 lastScriptMove_{0, 0};
    platform::Vector2 lastScriptAim_{0, 0};
};
