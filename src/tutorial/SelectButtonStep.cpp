/*
 * Shows a button, plays an effect and listens to the button's click for as long as the step runs.
 * StartStep adds the listener, and both ways out, completion and interruption, remove it before
 * handing over to the base class.
 */
#include "tutorial/SelectButtonStep.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

void SelectButtonStep::Fields(platform::FieldVisitor& v) {
    EventOnCircleClickStep::Fields(v);
    v("button", button);
    v("effect", effect);
}

void SelectButtonStep::StartStep(std::function<void()> onComplete) {
    EventOnCircleClickStep::StartStep(std::move(onComplete));
    if (button) button->SetActive(true);
    Listen(true);
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void SelectButtonStep::OnStepComplete() {
    // A call that comes after the step has ended stops here, so it cannot touch the effect again.
    if (!IsRunning()) return;
    Listen(false);
    if (effect) effect->Stop();
    EventOnCircleClickStep::OnStepComplete();
}

void SelectButtonStep::OnInterrupted() {
    Listen(false);
    EventOnCircleClickStep::OnInterrupted();
}

void SelectButtonStep::Listen(bool on) {
    auto* pressable = button ? button->GetComponent<platform::Button>() : nullptr;
    if (!pressable) return;
    if (!on) {
        if (listener_) pressable->onClick.RemoveListener(listener_);
        listener_ = 0;
        return;
    }
    // Zero means no listener, so a repeated Listen(true) does not add a second one.
    if (!listener_) listener_ = pressable->onClick.AddListener([this] { OnStepComplete(); });
}
