/*
 * Hands the press curve and then the release curve to a visitor.
 */
#include "core/ButtonClickAnimationData.h"

void ButtonClickAnimationData::Fields(platform::FieldVisitor& v) {
    v("downCurve", downCurve);
    v("upCurve", upCurve);
}
