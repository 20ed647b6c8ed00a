/*
 * Passes one entry's animation reference and delay to the visitor.
 */
#include "ui/views/UIAnimationGroupData.h"

#include "ui/views/UIAnimation.h"

void UIAnimationGroupData::Fields(platform::FieldVisitor& v) {
    v("uiAnimation", uiAnimation);
    v("groupWaitime", groupWaitime);
}
