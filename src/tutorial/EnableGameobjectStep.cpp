/*
 * Switches a scene object on when the step starts and plays a particle system found under it, then
 * stops that effect at the end; the object itself stays on.
 */
#include "tutorial/EnableGameobjectStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

void EnableGameobjectStep::Fields(platform::FieldVisitor& v) {
    TutorialStepWithView::Fields(v);
    v("targetObject", targetObject);
}

void EnableGameobjectStep::StartStep(std::function<void()> onComplete) {
    TutorialStepWithView::StartStep(std::move(onComplete));
    if (!targetObject) return;
    targetObject->SetActive(true);
    if (targetObject->transform()->childCount() == 0) return;
    effect = targetObject->GetComponentInChildren<platform::ParticleSystem>();
    if (effect) effect->Play();
}

void EnableGameobjectStep::Update() {
    BlinkOnTap();
}

void EnableGameobjectStep::OnStepComplete() {
    // Ignored unless the step is running, so the effect stops only with a real end.
    if (!IsRunning()) return;
    if (effect) effect->Stop();
    TutorialStepWithView::OnStepComplete();
}
