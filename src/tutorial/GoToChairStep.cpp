/*
 * Polls the rest area each frame and ends the step when the current interaction is the chair's,
 * first hiding and releasing the movement joystick.
 */
#include "tutorial/GoToChairStep.h"

#include "restarea/BaseInteraction.h"
#include "restarea/ChairInteraction.h"
#include "restarea/RestArea.h"
#include "tutorial/TutorialInput.h"

void GoToChairStep::Update() {
    RestArea* area = RestArea::Instance;
    if (!area || !area->currentBaseInteraction) return;
    if (area->currentBaseInteraction.get() != area->chairInteraction.get()) return;
    tutorial_input::HideMovementJoystick();
    tutorial_input::ReleaseMovementJoystick();
    OnStepComplete();
}
