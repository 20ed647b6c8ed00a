/*
 * Sends tutorialName to the analytics manager, if there is one, within the StartStep call itself.
 */
#include "tutorial/TutorialAnalyticsStep.h"

#include "platform/core/FieldVisitor.h"
#include "services/AnalyticsManager.h"

void TutorialAnalyticsStep::Fields(platform::FieldVisitor& v) {
    TutorialStep::Fields(v);
    v("tutorialName", tutorialName);
}

void TutorialAnalyticsStep::StartStep(std::function<void()> onComplete) {
    // The base must store the callback first, or OnStepComplete would find none and return.
    TutorialStep::StartStep(std::move(onComplete));
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->Tutorial(tutorialName);
    OnStepComplete();
}
