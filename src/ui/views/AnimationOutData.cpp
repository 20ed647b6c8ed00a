/*
 * Hands the settings of one end state to a visitor in three blocks: motion, fade and rotation. The
 * visitor sees the string, so renaming a member alone does not change its key.
 */
#include "ui/views/AnimationOutData.h"

void AnimationOutData::Fields(platform::FieldVisitor& v) {
    v("canTranslate", canTranslate);
    v("motionAnimateTime", motionAnimateTime);
    v("targetPos", targetPos);
    v("motionCurve", motionCurve);
    v("canFade", canFade);
    v("fadeAnimateTime", fadeAnimateTime);
    v("targetAlpha", targetAlpha);
    v("alphaCurve", alphaCurve);
    v("canRotate", canRotate);
    v("rotateAnimateTime", rotateAnimateTime);
    v("targetRotation", targetRotation);
    v("rotateCurve", rotateCurve);
}
