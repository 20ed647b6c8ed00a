#include "tutorial/TutorialInput.h"

#include "platform/ui/Joystick.h"
#include "player/BaseInput.h"
#include "player/InputManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/TouchJoysticks.h"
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
    GameplayView* hud = Hud();
    if (!hud || !hud->playerMovementJoyStick) return;
    // The desktop keeps the sticks put away until a finger asks for them: a step that brings the
    // stick out for a finger leaves the keyboard's screen as it is.
    if (const auto* touch = hud->GetComponent<TouchJoysticks>(); touch && !touch->sticksShown()) return;
    hud->playerMovementJoyStick->Show();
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
