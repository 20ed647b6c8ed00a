#pragma once
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

// Scrolls a surface's texture (a conveyor, a flowing arrow strip). Materials belong to their
// renderer here, so `material` names the renderer whose first material scrolls.
class OffsetChangeOverTime : public platform::Component {
    ZINTRA_COMPONENT(OffsetChangeOverTime)
public:
    platform::Ref<platform::MeshRenderer> material;
    platform::Vector2 offsetDirection{1, 0};
    float offsetChangeSpeed = 1;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
};
