#include "ui/gameplay/GameplayView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Joystick.h"

void GameplayView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("playerMovementJoyStick", playerMovementJoyStick);
    v("aimJoyStick", aimJoyStick);
}

// The HUD's weapon icon arrives with the HUD itself.
void GameplayView::ChangeCurrentGunSprite(int /*index*/) {}
