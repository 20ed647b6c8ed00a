#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/input/ClickTarget.h"
#include "platform/ui/UiHandlers.h"

namespace platform {

class Graphic;
class World;

// The tints of a selectable's target graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // unscaled seconds
    void Fields(FieldVisitor& v);
};

// Base of the widgets a pointer, a script or the controller can operate (buttons, toggles, input
// fields, drop-downs). It is interactable when its own flag and every canvas group above allow it;
// its target graphic (its own Graphic unless set) is tinted by state, fading over fadeDuration.
class Selectable : public Component,
                   public ClickTarget,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    Selectable() = default;
    Selectable(const Selectable& other);
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsInteractable() const override;
    // A script's click: pointer down, up and click at the centre, as a real press would deliver.
    void OnScriptClick() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

    Graphic* graphic() const;
    bool isPressed() const { return pressed_ && inside_; }
    bool isSelected() const { return selected_; }
    // Makes this the event system's selected object.
    void Select();

    // Centre in root-canvas units (y up).
    Vector2 canvasCenter() const;
    // The nearest interactable selectable roughly in `direction` (canvas units, y up), or null.
    Selectable* FindSelectable(Vector2 direction) const;
    static Selectable* FirstOnScreen(const World* world);
    static const std::vector<Selectable*>& All();

protected:
    Color TargetTint() const;
    void ApplyTint(bool instant);

private:
    bool pressed_ = false, inside_ = false, selected_ = false, registered_ = false;
    Color current_{1, 1, 1, 1};
    mutable Ref<Graphic> ownGraphic_;  // the object's own Graphic, looked up once
};

}  // namespace platform

ZINTRA_ENUM(platform::Selectable::Transition, {"None", 0}, {"ColorTint", 1});
