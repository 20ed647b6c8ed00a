#include "player/MobileInput.h"

#include "platform/ui/Joystick.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

bool MobileInput::FindJoysticks() {
    if (playerMovementJoyStick && aimJoyStick) return true;
    GameplayUIManager* manager = GameplayUIManager::_instance;
    GameplayView* view = manager ? manager->GetView<GameplayView>() : nullptr;
    if (!view) return false;
    playerMovementJoyStick = view->playerMovementJoyStick.get();
    aimJoyStick = view->aimJoyStick.get();
    return playerMovementJoyStick && aimJoyStick;
}

platform::Vector2 MobileInput::GetMovementDirection() {
    if (!FindJoysticks()) return zero;
    moveDirection = {playerMovementJoyStick->Horizontal(), playerMovementJoyStick->Vertical()};
    return moveDirection;
}

platform::Vector2 MobileInput::GetAimDirection() {
    if (!FindJoysticks()) return zero;
    aimDirection = {aimJoyStick->Horizontal(), aimJoyStick->Vertical()};
    return aimDirection;
}
