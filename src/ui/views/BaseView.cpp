/*
 * Switches a view on and off, either directly or through its animation group. Init has to run
 * first, or the group stays null and the switch is immediate. During an animated hide the object
 * remains active until the group switches it off.
 */
#include "ui/views/BaseView.h"

#include "platform/core/GameObject.h"
#include "ui/views/UIAnimationGroup.h"

void BaseView::Init() {
    uiAnimationGroup = GetComponent<UIAnimationGroup>();
}

bool BaseView::IsActive() const {
    return gameObject()->activeSelf();
}

void BaseView::Show() {
    if (IsActive()) return;
    if (uiAnimationGroup)
        uiAnimationGroup->PlayGroupIn();
    else
        gameObject()->SetActive(true);
}

void BaseView::Hide() {
    if (!IsActive()) return;
    if (uiAnimationGroup)
        uiAnimationGroup->PlayGroupOut();
    else
        gameObject()->SetActive(false);
}
