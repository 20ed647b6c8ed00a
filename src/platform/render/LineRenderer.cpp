/*
 * Registers the line with its render system while it is enabled and gives checked access to its
 * points.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void LineRenderer::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void LineRenderer::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

// Does not grow the list: SetPositionCount has to make room first.
void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer : position ", index, " is outside 0..", positionCount() - 1);
        return;
    }
    positions[static_cast<std::size_t>(index)] = p;
}

// Unlike SetPosition, a bad index is not logged; it reads as the origin.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {0, 0, 0};
    return positions[static_cast<std::size_t>(index)];
}

// Returns a fresh copy in both modes, so changing the result leaves the line as it is.
std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions) out.push_back(transform()->TransformPoint(p));
    return out;
}

}  // namespace platform
