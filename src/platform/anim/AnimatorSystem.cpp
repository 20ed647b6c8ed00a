/*
 * Steps the registered animators once a frame and keeps their list valid while events add or
 * remove entries. Each animator stores its own slot in systemIndex_, which makes removal immediate
 * but must be updated whenever an entry moves.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace platform {

void AnimatorSystem::AfterUpdate() {
    const float scaled = Time::deltaTime;
    const float unscaled = Time::unscaledDeltaTime;
    stepping_ = true;
    // Animators enabled by an event during the pass wait for the next frame.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const float dt = (a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled) * a->speed;
        if (dt != 0) a->Advance(dt);
    }
    stepping_ = false;
    if (holes_) Compact();
}

void AnimatorSystem::Add(Animator* animator) {
    animator->systemIndex_ = animators_.size();
    animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    const std::size_t i = animator->systemIndex_;
    // An animator that is not listed, or was already removed, is ignored.
    if (i >= animators_.size() || animators_[i] != animator) return;
    if (stepping_) {
        // Moving the last entry here during a pass could make the loop skip it, so the slot is
        // only emptied.
        animators_[i] = nullptr;
        ++holes_;
        return;
    }
    // Fills the gap with the last entry, so order is not kept.
    animators_[i] = animators_.back();
    animators_[i]->systemIndex_ = i;
    animators_.pop_back();
}

void AnimatorSystem::Compact() {
    std::size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->systemIndex_ = out;
        animators_[out++] = a;
    }
    animators_.resize(out);
    holes_ = 0;
}

}  // namespace platform
