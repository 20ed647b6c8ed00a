#pragma once
// Keeps its object at the target's position every frame (markers that follow without parenting).
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class SetAtTarget : public platform::Component {
    ZINTRA_COMPONENT(SetAtTarget)
public:
    platform::Ref<platform::Transform> target;

    void Fields(platform::FieldVisitor& v) override {
        Component::Fields(v);
        v("target", target);
    }
    void Update() override {
        if (target) gameObject()->transform()->SetPosition(target->position());
    }
};
