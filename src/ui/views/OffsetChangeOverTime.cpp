/*
 * Adds to a material's texture offset each frame, in proportion to scaled frame time.
 */
#include "ui/views/OffsetChangeOverTime.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

void OffsetChangeOverTime::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("material", material);
    v("offsetDirection", offsetDirection);
    v("offsetChangeSpeed", offsetChangeSpeed);
}

void OffsetChangeOverTime::Update() {
    if (!material) return;
    // With the default direction and speed, a 0.02 s frame adds 0.02 to x.
    material->material().mainTextureOffset += offsetDirection * offsetChangeSpeed * platform::Time::deltaTime;
}
