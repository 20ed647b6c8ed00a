/*
 * Keeps a static list of the enabled selectables and tints each one's graphic from its pointer and
 * selection state. OnEnable adds an object to the list and OnDisable takes it out. The pointer
 * handlers just set flags, which Update turns into a colour through TargetTint and ApplyTint.
 * FindSelectable and FirstOnScreen search the same list, which mixes worlds, so both filter by
 * world.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

void ColorBlock::Fields(FieldVisitor& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("colorMultiplier", colorMultiplier);
    v("fadeDuration", fadeDuration);
}

// Copies the settings alone. The pointer flags, registered_ and the cached graphic start fresh, so
// the copy enters the registry through its own OnEnable and finds its own Graphic.
Selectable::Selectable(const Selectable& o)
    : Component(o),
      ClickTarget(o),
      interactable(o.interactable),
      transition(o.transition),
      colors(o.colors),
      targetGraphic(o.targetGraphic) {}

void Selectable::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("interactable", interactable);
    v("transition", transition);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
}

const std::vector<Selectable*>& Selectable::All() {
    return Registry();
}

void Selectable::OnEnable() {
    // The flag keeps a repeated OnEnable from listing the object twice.
    if (!registered_) Registry().push_back(this);
    registered_ = true;
    ApplyTint(true);
}

void Selectable::OnDisable() {
    // The registry holds raw pointers, so an entry has to go before its object does.
    std::erase(Registry(), this);
    registered_ = false;
    pressed_ = inside_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* go = gameObject(); go; go = go->parent()) {
        bool ignoreParents = false;
        for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so every enabled group on this object can still veto before
        // the groups above are skipped.
        if (ignoreParents) break;
    }
    return true;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    // An empty result is not remembered: the lookup runs again on the next call.
    if (!ownGraphic_) ownGraphic_ = GetComponent<Graphic>();
    return ownGraphic_.get();
}

Color Selectable::TargetTint() const {
    // The order of the tests is the priority. A press counts while the pointer is inside, so
    // dragging off a held widget drops the pressed colour and coming back restores it.
    Color c = colors.normalColor;
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (isPressed())
        c = colors.pressedColor;
    else if (inside_)
        c = colors.highlightedColor;
    else if (selected_)
        c = colors.selectedColor;
    const float m = colors.colorMultiplier;
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
            std::min(c.a * m, 1.0f)};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = graphic();
    if (!g || transition != Transition::ColorTint) return;
    const Color target = TargetTint();
    // Each frame closes a share of the remaining gap: 0.016 s of a 0.1 s fade moves 16% of the
    // way, so the colour eases in. A zero duration must take this branch, or the division below
    // would be by zero.
    if (instant || colors.fadeDuration <= 0)
        current_ = target;
    else
        current_ = Color::Lerp(current_, target,
                               std::clamp(Time::unscaledDeltaTime / colors.fadeDuration, 0.0f, 1.0f));
    g->SetTint(current_);
}

void Selectable::Update() {
    ApplyTint(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true, inside_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
}

void Selectable::OnScriptClick() {
    PointerEventData e;
    if (auto* rt = GetComponent<RectTransform>())
        e.position = e.pressPosition = rt->LocalToScreen(rt->rect().center());
    e.pointerPress = gameObject();
    e.eligibleForClick = true;
    e.eventSystem = EventSystem::Current();
    OnPointerDown(e);
    OnPointerUp(e);
    // OnPointerDown set this although no pointer entered; left on, the highlight would stay.
    inside_ = false;
    if (auto* click = dynamic_cast<IPointerClickHandler*>(this)) click->OnPointerClick(e);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject());
}

Vector2 Selectable::canvasCenter() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->canvasRect().center() : Vector2(0, 0);
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    const Vector2 from = canvasCenter();
    const Vector2 dir = glm::normalize(direction);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Registry()) {
        if (s == this || !s->isActiveAndEnabled() || !s->IsInteractable() ||
            s->gameObject()->world() != gameObject()->world())
            continue;
        const Vector2 to = s->canvasCenter() - from;
        const float along = glm::dot(dir, to);
        // Drops targets behind, exactly sideways or at the same centre, which also keeps the
        // division below from being by zero.
        if (along <= 0) continue;
        // Favours near targets and those straight ahead: cos(angle) / distance.
        const float score = along / glm::dot(to, to);
        // Heading right, a target at (100, 0) and one at (50, 50) both score 0.01; on such a tie
        // the one registered earlier stays.
        if (score > bestScore) bestScore = score, best = s;
    }
    return best;
}

Selectable* Selectable::FirstOnScreen(const World* world) {
    Selectable* best = nullptr;
    float bestKey = -1e30f;
    for (Selectable* s : Registry()) {
        if (!s->isActiveAndEnabled() || !s->IsInteractable() || s->gameObject()->world() != world) continue;
        const Vector2 c = s->canvasCenter();
        // Height weighs four times as much as horizontal position: (0, 300) gives 1200 and beats
        // (400, 390) with 1160.
        const float key = c.y * 4 - c.x;  // upper left first
        if (key > bestKey) bestKey = key, best = s;
    }
    return best;
}

}  // namespace platform
