/*
 * Each Update only runs the inherited tap check; the step is completed through the view's prompt
 * handler, not here.
 */
#include "tutorial/WaitForTapStep.h"

void WaitForTapStep::Update() {
    BlinkOnTap();
}
