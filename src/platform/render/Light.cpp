/*
 * Keeps a light registered with its render system while enabled; without a system, nothing
 * happens.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void Light::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void Light::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

}  // namespace platform
