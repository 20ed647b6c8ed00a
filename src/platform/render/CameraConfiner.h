#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// A box the camera rig keeps its camera inside (a zone's playable volume). World space.
class CameraConfiner : public Component {
    ZINTRA_COMPONENT(CameraConfiner)
public:
    Vector3 center{0, 0, 0};
    Vector3 size{100, 100, 100};

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("center", center);
        v("size", size);
    }
    void SetBox(const Vector3& boxCenter, const Vector3& boxSize) {
        center = boxCenter;
        size = boxSize;
    }
    // The nearest point inside the box.
    Vector3 Confine(const Vector3& p) const {
        const Vector3 half = glm::abs(size) * 0.5f;
        return glm::clamp(p, center - half, center + half);
    }
};

}  // namespace platform
