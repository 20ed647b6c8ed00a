#pragma once
// Removes its object a configured time after it first runs (effects, temporary markers).
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

class WaitAndDestroyObject : public platform::Component {
    ZINTRA_COMPONENT(WaitAndDestroyObject)
public:
    float waitTime = 1;

    void Fields(platform::FieldVisitor& v) override {
        Component::Fields(v);
        v("waitTime", waitTime);
    }
    void Start() override;

private:
    platform::Routine WaitAndDestroy();
};
