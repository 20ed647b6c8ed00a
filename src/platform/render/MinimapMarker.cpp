/*
 * Registers the marker with its render system while enabled; without one, both calls do nothing.
 */
#include "platform/render/MinimapMarker.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void MinimapMarker::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void MinimapMarker::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

}  // namespace platform
