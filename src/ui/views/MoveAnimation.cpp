/*
 * Places the target from the clock alone, with no state kept between frames. The result is an
 * absolute position, so a curve value of 0 puts the target at the origin of its space.
 */
#include "ui/views/MoveAnimation.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/views/UIAnimation.h"

void MoveAnimation::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("target", target);
    v("isLocalPosition", isLocalPosition);
    v("isUnscaledTime", isUnscaledTime);
    v("targetPosition", targetPosition);
    v("moveSpeed", moveSpeed);
    v("motionCurve", motionCurve);
}

void MoveAnimation::Update() {
    if (!target) return;
    const double elapsed = isUnscaledTime ? platform::Time::unscaledTimeExact : platform::Time::timeExact;
    // Wrapped while still a double, so a long run loses no precision. At 2.75 s and speed 2 the
    // product is 5.5 and the phase 0.5.
    const float phase = static_cast<float>(std::fmod(elapsed * moveSpeed, 1.0));
    const platform::Vector3 p = targetPosition * motionCurve.Evaluate(phase);
    if (isLocalPosition)
        UIAnimation::SetElementPosition(*target->gameObject(), p);
    else
        target->SetPosition(p);
}
