#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiHandlers.h"

namespace platform {

class RectTransform;

// The on-screen stick. The object itself is the touch zone (give it a raycast-target Image, clear
// if need be); `background` is the ring and `handle` the knob inside it (centred on the background).
// Fixed mode: the background stays at its anchoredPosition (SetFixed) — the HUD anchors it to the
// canvas centre so the stored positions (-255, -283) / (255, -283) hold. Floating mode: the
// background appears where the finger lands in the zone and hides again on release.
// The deflection is the finger's offset from the background's centre over its radius, zero inside
// deadZone, at most 1 long; the handle follows it up to handleRange radii. A joystick follows the
// one pointer that pressed it, so two fingers drive two joysticks.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IInitializePotentialDragHandler {
    ZINTRA_COMPONENT(Joystick)
public:
    enum class Mode { Fixed, Floating };
    static constexpr int kNoPointer = -1000;

    Mode mode = Mode::Fixed;
    float handleRange = 1;
    float deadZone = 0;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    Joystick() = default;
    Joystick(const Joystick& other);
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    int pointerId() const { return pointer_; }

    void SetMode(Mode m);
    void SetFixed(Vector2 anchoredPosition);
    void SetFloating() { SetMode(Mode::Floating); }
    // As if the finger were lifted: back to 0 until the next press.
    void Release();
    void Show();
    void Hide();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Follow(Vector2 screenPoint);
    void ShowBackground(bool visible);

    Vector2 input_{0, 0};
    int pointer_ = kNoPointer;
};

}  // namespace platform

ZINTRA_ENUM(platform::Joystick::Mode, {"Fixed", 0}, {"Floating", 1});
