/*
 * Keeps the label listed for drawing in its world's RenderSystem while enabled; without one,
 * nothing happens.
 */
#include "platform/render/TextMesh.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void TextMesh::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void TextMesh::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

}  // namespace platform
