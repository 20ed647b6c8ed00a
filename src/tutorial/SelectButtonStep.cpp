#include "tutorial/SelectButtonStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void SelectButtonStep::Fields(platform::FieldVisitor& v) {
    EventOnCircleClickStep::Fields(v);
    v("button", button);
    v("effect", effect);
}

void SelectButtonStep::StartStep(std::function<void()> onComplete) {
    EventOnCircleClickStep::StartStep(std::move(onComplete));
    if (button) button->SetActive(true);
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void SelectButtonStep::OnStepComplete() {
    if (!IsRunning()) return;
    if (effect) effect->Stop();
    EventOnCircleClickStep::OnStepComplete();
}
