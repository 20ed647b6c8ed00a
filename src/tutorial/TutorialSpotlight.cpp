#include "tutorial/TutorialSpotlight.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

platform::Canvas* TutorialSpotlight::Layer(platform::GameObject* go, int order) {
    auto* canvas = go->GetComponent<platform::Canvas>();
    if (!canvas) canvas = go->AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    canvas->SetEnabled(true);
    return canvas;
}

void TutorialSpotlight::Lift(platform::GameObject* widget, int overlayOrder,
                             const std::vector<platform::GameObject*>& parts) {
    if (widget && widget == Lifted()) return;
    Drop();
    if (!widget) return;
    // A widget that already draws on a canvas of its own keeps it: its order is someone else's.
    if (auto* own = widget->GetComponent<platform::Canvas>(); own && own->enabled()) return;
    widget_ = Layer(widget, overlayOrder + 1);
    for (platform::GameObject* part : parts)
        if (part) parts_.emplace_back(Layer(part, overlayOrder + 2));
}

void TutorialSpotlight::Drop() {
    // Switched off rather than removed: the event system may hold the canvas list of this frame.
    if (widget_) widget_->SetEnabled(false);
    for (auto& part : parts_)
        if (part) part->SetEnabled(false);
    widget_ = nullptr;
    parts_.clear();
}

platform::GameObject* TutorialSpotlight::Lifted() const {
    return widget_ ? widget_->gameObject() : nullptr;
}
