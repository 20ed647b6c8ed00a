#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;

// The rectangle of a UI object, placed next to its Transform. Canvas units have their origin at the
// lower left of the root canvas and y up; screen pixels have theirs at the upper left and y down.
// The anchors pick points of the parent's rectangle (0..1); the pivot is the point of this rectangle
// that anchoredPosition places, relative to the anchors' reference point; sizeDelta adds to the
// distance between the anchors. Scale and rotation come from the Transform; its position is unused.
// The layout is recomputed lazily, only when an input (these fields, the Transform's scale or
// rotation, the parent's rectangle or the screen) changed since the last time.
class RectTransform final : public Component {
    ZINTRA_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    RectTransform() = default;
    RectTransform(const RectTransform& other);  // configuration only: the layout is recomputed
    void Fields(FieldVisitor& v) override;
    // The rectangle of an object (null when it has none).
    static RectTransform* Of(const GameObject* go) { return FindExact<RectTransform>(go); }
    // The object's UI components, sorted out for the canvas pass.
    const UiNode& node() const;

    // The rectangle in its own space (the pivot at the origin), in canvas units.
    UiRect rect() const;
    // Local point to root-canvas units and back.
    Vector2 LocalToCanvas(Vector2 local) const;
    std::optional<Vector2> CanvasToLocal(Vector2 canvasPoint) const;
    // Corners in root-canvas units: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> CanvasCorners() const;
    // Screen pixels (upper-left origin).
    Vector2 LocalToScreen(Vector2 local) const;
    // The same from the layout as last computed, with no check for changes: for painting, right
    // after the canvas's Rebuild brought every rectangle up to date.
    Vector2 PaintToScreen(Vector2 local) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The bounds of the rectangle on screen, in pixels.
    UiRect screenRect() const;
    UiRect canvasRect() const;
    // Pixels per canvas unit of the root canvas (1 when the object is under no canvas).
    float scaleFactor() const;
    Canvas* rootCanvas() const;

    // Sets sizeDelta so that the size along `axis` becomes `size` with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent.
    void Stretch();
    // Sets anchoredPosition so that the pivot lands on a point of the parent's rectangle (its local units).
    void PlacePivotAt(Vector2 parentLocalPoint);
    // The parent's rectangle in its own units (the canvas for a root).
    UiRect parentRect() const;

    // Bumped each time the layout is recomputed, so dependants can tell it changed.
    std::uint64_t layoutStamp() const {
        Refresh();
        return stamp_;
    }
    // Recomputes when needed, assuming `parent` (this object's parent rectangle) is fresh.
    void RefreshUnder(const RectTransform* parent) const;

private:
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 scale;
        Quaternion rotation;
        std::uint64_t parentStamp = 0;
        const void* parent = nullptr;
        Vector2 parentSize{0, 0};
        bool operator==(const Inputs&) const = default;
    };
    void Refresh() const;
    const RectTransform* ParentRect() const;
    Inputs CurrentInputs(const RectTransform* parent, const Canvas* rootCanvasOfRoot) const;
    void Recompute(const RectTransform* parent, const Inputs& in) const;

    mutable Inputs cached_{};
    mutable bool valid_ = false;
    mutable std::uint64_t stamp_ = 0;
    mutable UiRect rect_;
    mutable glm::mat3 toCanvas_{1.0f};
    mutable glm::mat3 fromCanvas_{1.0f};
    mutable Canvas* rootCanvas_ = nullptr;
    mutable UiNode node_;
};

}  // namespace platform
