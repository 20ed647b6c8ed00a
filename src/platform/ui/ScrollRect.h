#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"
#include "platform/ui/UiRect.h"

namespace platform {

class RectTransform;

// A scroll view: `content` (a child of `viewport`, which defaults to this object) moves under a
// drag or the mouse wheel along the enabled axes. Elastic lets it overshoot and springs back,
// Clamped stops at the edges; with inertia it coasts after a flick. normalizedPosition is 0..1 on
// each axis (0 left / bottom).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ZINTRA_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 30;  // canvas units per wheel step
    UiEvent<Vector2> onValueChanged;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View() const;
    UiRect ContentBounds() const;  // in the viewport's units
    Vector2 Offset(Vector2 delta) const;
    void MoveTo(Vector2 position);
    Vector2 Restrict(Vector2 position) const;

    bool dragging_ = false;
    Vector2 pointerStart_{0, 0}, contentStart_{0, 0}, velocity_{0, 0}, lastPosition_{0, 0};
    Vector2 springVelocity_{0, 0};
};

}  // namespace platform

ZINTRA_ENUM(platform::ScrollRect::MovementType, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2});
