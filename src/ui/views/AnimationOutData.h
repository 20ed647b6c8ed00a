#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

// One end state of a UIAnimation: where the element sits and how opaque it is.
// The rotation settings are carried for content authors but nothing plays them.
struct AnimationOutData {
    bool canTranslate = false;
    float motionAnimateTime = 1;
    platform::Vector3 targetPos{0, 0, 0};
    platform::AnimationCurve motionCurve;

    bool canFade = false;
    float fadeAnimateTime = 1;
    float targetAlpha = 1;
    platform::AnimationCurve alphaCurve;

    bool canRotate = false;
    float rotateAnimateTime = 1;
    platform::Vector3 targetRotation{0, 0, 0};
    platform::AnimationCurve rotateCurve;

    void Fields(platform::FieldVisitor& v);
};
