/*
 * Hands the group's animation and wait time to the field visitor.
 */
#include "ui/menus/UIAnimationGroupData.h"

#include "ui/menus/UIAnimation.h"

void UIAnimationGroupData::Fields(platform::FieldVisitor& v) {
    v("uiAnimation", uiAnimation);
    v("groupWaitime", groupWaitime);
}
