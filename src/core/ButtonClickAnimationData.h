#pragma once
#include "platform/anim/AnimationCurve.h"
#include "platform/core/FieldVisitor.h"

// How a pressed button scales: factor of its rest scale over the press and over the release,
// each curve read from 0 to 1 over a tenth of a second.
struct ButtonClickAnimationData {
    platform::AnimationCurve downCurve;
    platform::AnimationCurve upCurve;

    void Fields(platform::FieldVisitor& v);
};
