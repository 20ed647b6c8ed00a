/*
 * Keeps the sprite listed for drawing in its world's RenderSystem while enabled; without one,
 * nothing happens.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void SpriteRenderer::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

}  // namespace platform
