#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

enum class FogMode { Linear, Exponential };

// Scene-wide look: ambient light, fog and shadows. One per scene; without one the defaults hold.
class RenderSettings : public Component {
    ZINTRA_COMPONENT(RenderSettings)
public:
    Color ambientLight{0.38f, 0.4f, 0.45f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.55f, 0.6f, 1};
    float fogDensity = 0.02f;  // exponential
    float fogStartDistance = 20;
    float fogEndDistance = 80;
    bool shadows = true;
    float shadowDistance = 40;  // shadows are drawn this far from the camera
    float shadowStrength = 0.6f;
    int shadowResolution = 2048;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform

ZINTRA_ENUM(platform::FogMode, {"Linear", 0}, {"Exponential", 1});
