#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// A polyline drawn as camera-facing ribbons (aim lasers, trails). Points are in world space, or
// in the object's space when useWorldSpace is off. Width and colour run from start to end.
class LineRenderer : public Component {
    ZINTRA_COMPONENT(LineRenderer)
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool useWorldSpace = true;

    void Fields(FieldVisitor& v) override {
        Component::Fields(v);
        v("positions", positions);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("startColor", startColor);
        v("endColor", endColor);
        v("useWorldSpace", useWorldSpace);
    }
    void OnEnable() override;
    void OnDisable() override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(0, n))); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetColor(const Color& c) { startColor = endColor = c; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
};

}  // namespace platform
