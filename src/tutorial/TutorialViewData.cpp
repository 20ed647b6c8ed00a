/*
 * Visits each member of the overlay data under its own name, so a member added to the struct needs
 * a line here to be read with the rest.
 */
#include "tutorial/TutorialViewData.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void TutorialViewData::Fields(platform::FieldVisitor& v) {
    v("showBg", showBg);
    v("showMsg", showMsg);
    v("msgPosition", msgPosition);
    v("msgTerm", msgTerm);
    v("showTapToContinue", showTapToContinue);
    v("showCircle", showCircle);
    v("transformCircleTarget", transformCircleTarget);
    v("circleScale", circleScale);
    v("showArrow", showArrow);
    v("showHand", showHand);
    v("transformArrowTarget", transformArrowTarget);
    v("arrowDirection", arrowDirection);
}
