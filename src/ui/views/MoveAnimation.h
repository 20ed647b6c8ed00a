#pragma once
#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

// Bobs a target along targetPosition × motionCurve, one curve pass per 1 / moveSpeed seconds.
// With isLocalPosition a UI element moves by its anchoredPosition, any other object locally.
class MoveAnimation : public platform::Component {
    ZINTRA_COMPONENT(MoveAnimation)
public:
    platform::Ref<platform::Transform> target;
    bool isLocalPosition = true;
    bool isUnscaledTime = false;
    platform::Vector3 targetPosition{0, 0, 0};
    float moveSpeed = 1;
    platform::AnimationCurve motionCurve;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
};
