#pragma once
// Pointer handling on the wheel's disc: the sector under the finger becomes the selection, and
// letting go on the selected sector switches to that weapon and closes the wheel.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiHandlers.h"

class WeaponWheelItemView;
class WeaponWheelView;

class WeaponWheelSelector : public platform::Component,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler,
                            public platform::IDragHandler,
                            public platform::IInitializePotentialDragHandler {
    ZINTRA_COMPONENT(WeaponWheelSelector)
public:
    static constexpr float kDiscRadius = 256;

    // The canvas is drawn straight to the screen, so no camera is needed to map the pointer;
    // the field stays for a world-space canvas.
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<WeaponWheelView> wheel;
    platform::Ref<WeaponWheelItemView> selectedItem;
    platform::Ref<WeaponWheelItemView> pointerItem;
    platform::Vector2 localPoint{0, 0};
    // The hub in the middle (the close button) picks nothing.
    float centreRadius = 70;

    void Init(WeaponWheelView* view);
    // Index of the sector under a disc-local point: 0 centred straight up, then clockwise.
    static int ItemIndexAt(platform::Vector2 point, int itemCount);
    // The pointer moved to a disc-local point; true on release over the selected item (switch made).
    bool PointAt(platform::Vector2 local, bool isRelease);

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnInitializePotentialDrag(platform::PointerEventData& e) override;

    void Fields(platform::FieldVisitor& v) override;

private:
    void Handle(platform::PointerEventData& e, bool isRelease);
};
