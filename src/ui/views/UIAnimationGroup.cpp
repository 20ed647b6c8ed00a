/*
 * Starts a list of element animations and, when hiding, waits for them before deactivating the
 * object. PlayAll clears each animation's done flag and starts it now or after its delay.
 * HideWhenDone then polls those flags once per frame, so they have to be cleared before it begins.
 */
#include "ui/views/UIAnimationGroup.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "ui/views/UIAnimation.h"

void UIAnimationGroup::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("group", group);
}

void UIAnimationGroup::PlayGroupIn() {
    // BaseView::Show leaves activation to the group, so it happens here before any animation
    // starts.
    gameObject()->SetActive(true);
    PlayAll(true);
}

void UIAnimationGroup::PlayGroupOut() {
    PlayAll(false);
    StartRoutine(HideWhenDone());
}

void UIAnimationGroup::PlayAll(bool in) {
    for (const auto& entry : group) {
        UIAnimation* animation = entry.uiAnimation.get();
        if (!animation) continue;  // its element was destroyed: nothing left to animate
        // Cleared even for a delayed entry, so HideWhenDone waits through the delay and does not
        // take the previous run's result for this one.
        animation->isAnimationDone = false;
        if (entry.groupWaitime != 0)
            StartRoutine(PlayAfter(animation, entry.groupWaitime, in));
        else if (in)
            animation->PlayInAnimation();
        else
            animation->PlayOutAnimation();
    }
}

platform::Routine UIAnimationGroup::PlayAfter(platform::Ref<UIAnimation> animation, float waitTime, bool in) {
    co_await platform::WaitForSeconds{waitTime};
    // The element may have been destroyed during the wait.
    if (!animation) co_return;
    if (in)
        animation->PlayInAnimation();
    else
        animation->PlayOutAnimation();
}

// Destroyed elements count as done, and an empty group is done at once, so hiding it needs no
// wait.
bool UIAnimationGroup::IsAllAnimationDone() const {
    for (const auto& entry : group)
        if (entry.uiAnimation && !entry.uiAnimation->isAnimationDone) return false;
    return true;
}

platform::Routine UIAnimationGroup::HideWhenDone() {
    while (!IsAllAnimationDone()) co_await platform::NextFrame{};
    gameObject()->SetActive(false);
}

void UIAnimationGroup::SetAnimationInData() {
    for (const auto& entry : group)
        if (entry.uiAnimation) entry.uiAnimation->SetAnimationInData();
}

void UIAnimationGroup::SetAnimationOutData() {
    for (const auto& entry : group)
        if (entry.uiAnimation) entry.uiAnimation->SetAnimationOutData();
}

void UIAnimationGroup::GetAllChildUITween() {
    // Rebuilding the list discards every delay set before.
    group.clear();
    // The search can also return an animation on this object itself, which is left out.
    for (UIAnimation* animation : GetComponentsInChildren<UIAnimation>(true))
        if (animation->gameObject() != gameObject()) group.push_back({animation, 0});
}
