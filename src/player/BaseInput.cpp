/*
 * Looks up the HUD's joysticks for input sources built on this class and stores them for later
 * calls.
 */
#include "player/BaseInput.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Joystick.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

void BaseInput::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("type", type);
}

bool BaseInput::FindJoysticks() {
    // The search is repeated on each call until both sticks are set, so it may be called before
    // the HUD exists.
    if (playerMovementJoyStick && aimJoyStick) return true;
    GameplayUIManager* manager = GameplayUIManager::_instance;
    GameplayView* view = manager ? manager->GetView<GameplayView>() : nullptr;
    if (!view) return false;
    playerMovementJoyStick = view->playerMovementJoyStick.get();
    aimJoyStick = view->aimJoyStick.get();
    return playerMovementJoyStick && aimJoyStick;
}
