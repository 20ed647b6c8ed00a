#pragma once
#include "platform/core/Math.h"

namespace platform {

// The light, ambient, fog and shadow values every draw of a frame shares.
struct FrameLighting {
    Vector3 lightDirection = glm::normalize(Vector3(0.4f, -1.0f, 0.6f));  // where the light travels
    Color lightColor{1, 1, 1, 1};
    float lightIntensity = 1;
    Color ambient{0.38f, 0.4f, 0.45f, 1};
    int fogMode = -1;  // -1 none, 0 linear, 1 exponential
    Color fogColor{0.5f, 0.55f, 0.6f, 1};
    float fogDensity = 0.02f;
    float fogStart = 20;
    float fogEnd = 80;
    bool shadows = false;
    float shadowDistance = 40;
    float shadowStrength = 0.6f;
    int shadowResolution = 2048;
};

}  // namespace platform
