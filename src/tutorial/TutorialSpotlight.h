#pragma once
// Lifts the widget a tutorial step rings over the overlay's dimmed background, so the one thing to
// press stands out bright while the rest of the screen sinks back. The widget gets a canvas of its
// own just above the overlay's, and the overlay's ring, hand, arrow and message go one above that
// so they still draw over it and still take the taps first.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
}

class TutorialSpotlight {
public:
    // `parts`: the overlay objects that must stay over the lifted widget.
    void Lift(platform::GameObject* widget, int overlayOrder,
              const std::vector<platform::GameObject*>& parts);
    void Drop();
    // The widget lifted now, or null.
    platform::GameObject* Lifted() const;

private:
    static platform::Canvas* Layer(platform::GameObject* go, int order);

    platform::Ref<platform::Canvas> widget_;
    std::vector<platform::Ref<platform::Canvas>> parts_;
};
