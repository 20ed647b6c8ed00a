/*
 * Turns a tree of UI objects into a flat list of drawables and maps between canvas units and
 * pixels. Rebuild refreshes the root's cached screen and scale, gathers the fading and clipping
 * set by ancestors, and lets Visit walk the tree depth first, filling elements_. Enabled canvases
 * sit in a shared registry, from which Ordered picks and sorts those of one world. Size and scale
 * are always asked of the root canvas, so nested canvases share its units.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace platform {

namespace {
// Holds plain pointers and owns nothing, so a canvas must leave through OnDisable before it is
// destroyed.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

// Copies the settings only. The element list points into the other canvas's tree, and registered_
// must start false so that the copy enters the registry in its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Component(other), sortingOrder(other.sortingOrder), overrideSorting(other.overrideSorting) {}

void Canvas::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
}

void Canvas::Awake() {
    // Rebuild and Visit give up on an object without a RectTransform, so a canvas lacking one
    // would draw nothing.
    if (!GetComponent<RectTransform>()) {
        auto* rt = gameObject()->AddComponent<RectTransform>();
        rt->Stretch();
    }
}

void Canvas::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    registered_ = false;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (FindExact<Canvas>(p)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Each canvas met on the way up replaces the last, so the topmost one wins.
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = FindExact<Canvas>(p)) root = c;
    return root;
}

// A nested canvas without an override takes the order of the nearest canvas above, recursively.
// Under a root of order 5, a nested canvas with sortingOrder 9 still gets 5; with overrideSorting
// it gets 9, and so do plain canvases inside it.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = FindExact<Canvas>(p)) return c->effectiveSortingOrder();
    return sortingOrder;
}

void Canvas::RefreshScreen() const {
    const Vector2 screen = UiScreen::Size();
    const auto* scaler = FindExact<CanvasScaler>(gameObject());
    // The mode slot is -1 without a scaler, a value neither ScaleMode has, so adding or removing a
    // scaler changes the key and the scale is computed again.
    const float key[kScalerKeySize] = {
        scaler ? static_cast<float>(scaler->uiScaleMode) : -1.0f,
        scaler ? scaler->referenceResolution.x * 7 + scaler->referenceResolution.y : 0.0f,
        scaler ? scaler->matchWidthOrHeight : 0.0f, scaler ? scaler->scaleFactor : 0.0f,
        CanvasScaler::interfaceScale};
    if (screen == screen_ && std::equal(key, key + kScalerKeySize, scalerKey_)) return;
    screen_ = screen;
    std::copy(key, key + kScalerKeySize, scalerKey_);
    scale_ = scaler ? scaler->Compute(screen) : 1.0f;
}

Vector2 Canvas::screenSize() const {
    const Canvas* root = rootCanvas();
    root->RefreshScreen();
    return root->screen_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    root->RefreshScreen();
    return root->scale_;
}

Vector2 Canvas::canvasSize() const {
    return screenSize() / scaleFactor();
}

// Canvas y runs up from the bottom and screen y down from the top. On a screen 1080 pixels high at
// scale 1.5, canvas point (100, 200) becomes pixel (150, 780); ScreenToCanvas reverses this.
Vector2 Canvas::CanvasToScreen(Vector2 c) const {
    const float s = scaleFactor();
    return {c.x * s, screenSize().y - c.y * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
    const float s = scaleFactor();
    return {p.x / s, (screenSize().y - p.y) / s};
}

void Canvas::ApplyGroup(const CanvasGroup& group, Inherited& state) {
    if (!group.enabled()) return;
    // The reset comes before the group's own values are applied. Under a parent alpha of 0.5, a
    // group of 0.5 gives 0.25, or 0.5 when it ignores its parents. Clipping is kept, since it
    // comes from masks and not from groups.
    if (group.ignoreParentGroups) state = {1, true, true, state.clipped, state.clip};
    state.alpha *= group.alpha;
    state.blocks = state.blocks && group.blocksRaycasts;
    state.interactable = state.interactable && group.interactable;
}

Canvas::Inherited Canvas::FromAncestors() const {
    Inherited state;
    std::vector<GameObject*> chain;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent()) chain.push_back(p);
    // Walks from the outermost ancestor inwards, because a group that ignores its parents must
    // discard only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const CanvasGroup* group : (*it)->GetComponents<CanvasGroup>()) ApplyGroup(*group, state);
        auto* mask = (*it)->GetComponent<RectMask>();
        auto* rt = (*it)->GetComponent<RectTransform>();
        if (mask && mask->enabled() && rt) {
            state.clip = state.clipped ? state.clip.Intersect(rt->screenRect()) : rt->screenRect();
            state.clipped = true;
        }
    }
    return state;
}

void Canvas::Rebuild() {
    // Cleared before the early returns, so an inactive canvas ends up with an empty list and not
    // last frame's elements.
    elements_.clear();
    if (!gameObject()->activeInHierarchy()) return;
    rootCanvas()->RefreshScreen();
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    rt->layoutStamp();  // brings the canvas's own rectangle (and any parents) up to date
    Visit(*gameObject(), nullptr, FromAncestors(), true);
}

// Adds an object's drawables before visiting its children, so children are drawn over their
// parent. `state` is passed by value: what one branch changes does not reach its siblings.
void Canvas::Visit(GameObject& go, const RectTransform* parentRect, Inherited state, bool isRoot) {
    if (!go.activeInHierarchy()) return;
    auto* rt = RectTransform::Of(&go);
    if (!rt) return;  // not a UI object: nothing of it or below it is laid out
    const UiNode& node = rt->node();
    if (!isRoot && node.canvas && node.canvas->enabled()) return;  // a nested canvas draws itself
    // Uses the parent's rectangle, which is already up to date because parents are visited first;
    // Rebuild has done the same for the canvas's own.
    if (!isRoot) rt->RefreshUnder(parentRect);
    for (CanvasGroup* group : node.groups) ApplyGroup(*group, state);
    for (const auto& [component, drawable] : node.drawables)
        if (component->enabled())
            elements_.push_back({drawable, component, rt, state.alpha, state.blocks, state.interactable,
                                 state.clipped, state.clip});
    // Applied after the object's own drawables were added, so a mask clips what is below it but
    // not itself. Nested masks narrow the clip to their intersection.
    if (node.mask && node.mask->enabled()) {
        const UiRect r = rt->screenRect();
        state.clip = state.clipped ? state.clip.Intersect(r) : r;
        state.clipped = true;
    }
    for (const auto& child : go.children()) Visit(*child, rt, state, false);
}

// Sibling indices from the top of the tree down, starting with the index among the world's roots:
// the third child of the second root gives {1, 2}.
std::vector<int> Canvas::TreePath() const {
    std::vector<int> path;
    GameObject* go = gameObject();
    for (; go->parent(); go = go->parent()) path.push_back(go->transform()->GetSiblingIndex());
    const auto& roots = go->world()->roots();
    int rootIndex = 0;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == go) rootIndex = static_cast<int>(i);
    path.push_back(rootIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Canvas*> Canvas::Ordered(const World* world) {
    struct Keyed {
        Canvas* canvas;
        int order;
        std::vector<int> path;
    };
    std::vector<Keyed> keyed;
    for (Canvas* c : Registry())
        if (c->gameObject()->world() == world && c->isActiveAndEnabled())
            keyed.push_back({c, c->effectiveSortingOrder(), c->TreePath()});
    // Paths compare element by element and a prefix sorts first, so at equal order a canvas at {1}
    // comes before its descendant at {1, 2}, and both before {2}.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.order != b.order ? a.order < b.order : a.path < b.path;
    });
    std::vector<Canvas*> out;
    for (auto& k : keyed) out.push_back(k.canvas);
    return out;
}

}  // namespace platform
