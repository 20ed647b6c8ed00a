/*
 * Forwards the panel's presses to the rest area's chair interaction, looked up anew each time, so
 * without one they do nothing. The interaction decides whether a press counts and calls back to
 * switch between the two button groups, which is why the panel keeps no sitting state of its own.
 */
#include "restarea/ChairInteractionView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "restarea/ChairInteraction.h"
#include "restarea/RestArea.h"

namespace {
ChairInteraction* Chair() {
    return RestArea::Instance ? RestArea::Instance->chairInteraction.get() : nullptr;
}
}  // namespace

void ChairInteractionView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("goBeforeSit", goBeforeSit);
    v("goAfterSit", goAfterSit);
}

void ChairInteractionView::SetActiveBeforeSit() {
    if (goBeforeSit) goBeforeSit->SetActive(true);
    if (goAfterSit) goAfterSit->SetActive(false);
}

void ChairInteractionView::SetActiveAfterSit() {
    if (goBeforeSit) goBeforeSit->SetActive(false);
    if (goAfterSit) goAfterSit->SetActive(true);
}

void ChairInteractionView::OnSit() {
    if (ChairInteraction* chair = Chair()) chair->OnSit();
}
void ChairInteractionView::OnOrderFood() {
    if (ChairInteraction* chair = Chair()) chair->OnOrderFood();
}
void ChairInteractionView::OnStand() {
    if (ChairInteraction* chair = Chair()) chair->OnStand();
}
