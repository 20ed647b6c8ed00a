/*
 * Passes animator bools, triggers and layer weights to the body's animators through one shared
 * helper that skips empty references and inactive objects. Nothing is stored for a skipped
 * animator, so one activated later needs its values sent again.
 */
#include "player/PlayerAnimationHandler.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "services/SoundManager.h"

namespace {
template <class F> void ForActive(const std::vector<platform::Ref<platform::Animator>>& animators, F&& f) {
    for (const auto& animator : animators)
        if (animator && animator->gameObject()->activeSelf()) f(*animator);
}
}  // namespace

void PlayerAnimationHandler::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_animators", _animators);
}

void PlayerAnimationHandler::SetBoolAnimation(const std::string& id, bool value) {
    ForActive(_animators, [&](platform::Animator& a) { a.SetBool(id, value); });
}

void PlayerAnimationHandler::SetTriggerAnimation(const std::string& id) {
    ForActive(_animators, [&](platform::Animator& a) { a.SetTrigger(id); });
}

void PlayerAnimationHandler::SetLayerWeight(int id, int v) {
    ForActive(_animators, [&](platform::Animator& a) { a.SetLayerWeight(id, static_cast<float>(v)); });
}

int PlayerAnimationHandler::PlayRandomWinAnimation() {
    const int index = platform::Random::Range(0, kWinAnimationCount);
    // Trigger names count from 1 and the index from 0: index 2 fires "WinAnimation3", while the
    // sound call and the return value keep 2.
    SetTriggerAnimation("WinAnimation" + std::to_string(index + 1));
    if (SoundManager::Instance) SoundManager::Instance->PlayWinAnimation(index);
    return index;
}
