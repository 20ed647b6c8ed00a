#pragma once
// Where the player's two directions come from: the base answers (0, 0) for both.
#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class BaseInput : public platform::Component {
    ZINTRA_COMPONENT(BaseInput)
public:
    InputType type = InputType::MOBILE;

    virtual platform::Vector2 GetMovementDirection() { return zero; }
    virtual platform::Vector2 GetAimDirection() { return zero; }

    void Fields(platform::FieldVisitor& v) override;

protected:
    // The gameplay HUD's two on-screen joysticks, found on first use; false while the scene has none.
    bool FindJoysticks();

    platform::Vector2 zero{0, 0};
    platform::Ref<platform::Joystick> playerMovementJoyStick;
    platform::Ref<platform::Joystick> aimJoyStick;
};
