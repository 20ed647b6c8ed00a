#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// The scene's directional light: it shines along its transform's forward axis.
class Light : public Component {
    ZINTRA_COMPONENT(Light)
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    bool shadows = true;

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("color", color);
        v("intensity", intensity);
        v("shadows", shadows);
    }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
