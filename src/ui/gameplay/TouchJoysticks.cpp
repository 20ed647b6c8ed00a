/*
 * Shows or hides the two HUD sticks according to the input scheme and, under the PC scheme, to
 * whether a finger or the mouse pressed last.
 */
#include "ui/gameplay/TouchJoysticks.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "player/InputManager.h"
#include "ui/gameplay/GameplayView.h"

void TouchJoysticks::OnEnable() {
    ShowSticks(!InputManager::IsPcScheme());
    // Heard before the press is routed, so the finger that brings the sticks back lands on one.
    if (auto* events = platform::EventSystem::Current())
        pressListener_ =
            events->onPointerPress.AddListener([this](const platform::Pointer& p) { OnPointerPress(p); });
}

void TouchJoysticks::OnDisable() {
    if (auto* events = platform::EventSystem::Current(); events && pressListener_)
        events->onPointerPress.RemoveListener(pressListener_);
    // Zero means no listener, so a second disable removes nothing.
    pressListener_ = 0;
}

void TouchJoysticks::OnPointerPress(const platform::Pointer& pointer) {
    if (!InputManager::IsPcScheme()) return;
    // Pointer ids from 0 up are treated as fingers, negative ones as the mouse.
    const bool finger = pointer.id >= 0;
    if (finger) {
        ShowSticks(true);
    } else if (platform::Input::touchCount() == 0) {
        ShowSticks(false);
    }
}

void TouchJoysticks::ShowSticks(bool show) {
    auto* view = GetComponent<GameplayView>();
    if (!view) return;
    sticksShown_ = show;
    for (platform::Joystick* stick : {view->playerMovementJoyStick.get(), view->aimJoyStick.get()}) {
        // Sticks already in the wanted state are left alone, so a second finger does not call Show
        // again on one in use.
        if (!stick || stick->gameObject()->activeSelf() == show) continue;
        if (show)
            stick->Show();
        else
            stick->Hide();
    }
}
