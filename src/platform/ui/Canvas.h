#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class World;
class RectTransform;
class GameObject;
class CanvasGroup;

// A screen-space overlay: the root of a tree of UI objects, drawn over the 3D view. Canvases draw in
// ascending sortingOrder, then in tree order; a canvas inside another draws after it unless it
// overrides the sorting (the drop-down list uses that to open over everything).
// Each frame Rebuild() refreshes the layout and collects the drawables in drawing order.
class Canvas final : public Component {
    ZINTRA_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another one

    Canvas() = default;
    Canvas(const Canvas& other);
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    int effectiveSortingOrder() const;

    // The screen in pixels, the pixels per canvas unit and the canvas size in units.
    Vector2 screenSize() const;
    float scaleFactor() const;
    Vector2 canvasSize() const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    // With the screen as of the last Rebuild (painting).
    Vector2 CanvasToScreenCached(Vector2 c) const { return {c.x * scale_, screen_.y - c.y * scale_}; }

    void Rebuild();
    const std::vector<UiElement>& elements() const { return elements_; }

    // The enabled canvases of a world, bottom first.
    static std::vector<Canvas*> Ordered(const World* world);

private:
    struct Inherited {
        float alpha = 1;
        bool blocks = true;
        bool interactable = true;
        bool clipped = false;
        UiRect clip;
    };
    void RefreshScreen() const;
    Inherited FromAncestors() const;
    void Visit(GameObject& go, const RectTransform* parentRect, Inherited state, bool isRoot);
    static void ApplyGroup(const CanvasGroup& group, Inherited& state);
    std::vector<int> TreePath() const;

    std::vector<UiElement> elements_;
    mutable Vector2 screen_{0, 0};
    mutable float scale_ = 1;
    // The scaler's settings and the interface scale the cached scale was computed from.
    static constexpr int kScalerKeySize = 5;
    mutable float scalerKey_[kScalerKeySize] = {0, 0, 0, 0, 0};
    bool registered_ = false;
};

}  // namespace platform
