/*
 * Exposes the scene's look to a field visitor under stable names, and keeps the component listed
 * in its world's RenderSystem while it is enabled. RenderSystem::Lighting reads the first one
 * listed, so a second has no effect meanwhile.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void RenderSettings::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("ambientLight", ambientLight);
    v("fog", fog);
    v("fogMode", fogMode);
    v("fogColor", fogColor);
    v("fogDensity", fogDensity);
    v("fogStartDistance", fogStartDistance);
    v("fogEndDistance", fogEndDistance);
    v("shadows", shadows);
    v("shadowDistance", shadowDistance);
    v("shadowStrength", shadowStrength);
    v("shadowResolution", shadowResolution);
}

void RenderSettings::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void RenderSettings::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

}  // namespace platform
