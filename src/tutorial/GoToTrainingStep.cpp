/*
 * Ends the step on the first frame whose current interaction in the rest area is the training one.
 */
#include "tutorial/GoToTrainingStep.h"

#include "restarea/BaseInteraction.h"
#include "restarea/RestArea.h"
#include "restarea/TrainingInteraction.h"

void GoToTrainingStep::Update() {
    RestArea* area = RestArea::Instance;
    if (!area || !area->currentBaseInteraction) return;
    if (area->currentBaseInteraction.get() == area->trainingInteraction.get()) OnStepComplete();
}
