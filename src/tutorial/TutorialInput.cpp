#include "tutorial/TutorialInput.h"

#include "platform/ui/Joystick.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

namespace tutorial_input {

namespace {
BaseInput* Source() {
    return InputManager::_instance ? InputManager::_instance->input.get() : nullptr;
}
}  // namespace

platform::Vector2 MovementDirection() {
    BaseInput* input = Source();
    return input ? input->GetMovementDirection() : platform::Vector2{0, 0};
}

platform::Vector2 AimDirection() {
    BaseInput* input = Source();
    return input ? input->GetAimDirection() : platform::Vector2{0, 0};
}

GameplayView* Hud() {
    return GameplayUIManager::Find<GameplayView>();
}

void ShowMovementJoystick() {
    if (GameplayView* hud = Hud(); hud && hud->playerMovementJoyStick) hud->playerMovementJoyStick->Show();
}

void HideMovementJoystick() {
    if (GameplayView* hud = Hud(); hud && hud->playerMovementJoyStick) hud->playerMovementJoyStick->Hide();
}

void ReleaseMovementJoystick() {
    if (GameplayView* hud = Hud(); hud && hud->playerMovementJoyStick) hud->playerMovementJoyStick->Release();
}

void ReleaseAimJoystick() {
    if (GameplayView* hud = Hud(); hud && hud->aimJoyStick) hud->aimJoyStick->Release();
}

}  // namespace tutorial_input
