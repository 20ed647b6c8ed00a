/*
 * Ties the global tutorial overlay to the life of a step: shown on start, hidden on completion or
 * interruption. The overlay is looked up at each use, and without one the step still runs.
 */
#include "tutorial/TutorialStepWithView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/input/Input.h"
#include "tutorial/TutorialView.h"
#include "ui/views/GlobalUIManager.h"

void TutorialStepWithView::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("viewData", viewData);
}

TutorialView* TutorialStepWithView::View() {
    return GlobalUIManager::Find<TutorialView>();
}

void TutorialStepWithView::StartStep(std::function<void()> onComplete) {
    // The circle action is passed along here, so a derived step should have set it before calling
    // this.
    if (TutorialView* view = View()) view->Show(viewData, actionCircleClick);
    TutorialStep::StartStep(std::move(onComplete));
}

void TutorialStepWithView::OnStepComplete() {
    // The base makes the same check, but only after the hide below, which could take down an
    // overlay another step is showing.
    if (!IsRunning()) return;
    // Hiding comes before the base call because the callback run there may start a step that shows
    // the overlay again.
    if (TutorialView* view = View()) view->Hide();
    TutorialStep::OnStepComplete();
}

void TutorialStepWithView::OnInterrupted() {
    // The overlay is global: it would outlive the scene that showed it.
    if (TutorialView* view = View()) view->Hide();
}

void TutorialStepWithView::BlinkOnTap() {
    if (!platform::Input::GetMouseButtonUp(0)) return;
    if (TutorialView* view = View()) view->StartTextBlinkEffect();
}
