#pragma once
// What the gesture steps read and press: the scene's active input source and the HUD's sticks.
#include "platform/core/Math.h"

class GameplayView;

namespace tutorial_input {

// Zero when the scene has no input source.
platform::Vector2 MovementDirection();
platform::Vector2 AimDirection();
// The HUD of the scene, or null.
GameplayView* Hud();
void ShowMovementJoystick();
void HideMovementJoystick();
void ReleaseMovementJoystick();
void ReleaseAimJoystick();

}  // namespace tutorial_input
