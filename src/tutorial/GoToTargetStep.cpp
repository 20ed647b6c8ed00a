/*
 * Shows the movement joystick and calls Init(false) on the active player at the start, then
 * measures that player's distance to this object each frame.
 */
#include "tutorial/GoToTargetStep.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/Player.h"
#include "tutorial/TutorialInput.h"

void GoToTargetStep::StartStep(std::function<void()> onComplete) {
    TutorialStep::StartStep(std::move(onComplete));
    tutorial_input::ShowMovementJoystick();
    if (Player* player = Player::Active()) player->Init(false);
}

void GoToTargetStep::Update() {
    Player* player = Player::Active();
    if (!player) return;
    // A distance of exactly kReach still counts as outside.
    if (glm::distance(player->transform()->position(), transform()->position()) >= kReach) return;
    tutorial_input::ReleaseMovementJoystick();
    OnStepComplete();
}
