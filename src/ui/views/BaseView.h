#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAnimationGroup;

// Every screen and panel: shown and hidden through two virtual operations. A view whose object
// carries a UIAnimationGroup plays the group's in and out animations instead of switching at once.
class BaseView : public platform::Component {
    ZINTRA_COMPONENT(BaseView)
public:
    // Found on the view's own object when the view manager registers it.
    platform::Ref<UIAnimationGroup> uiAnimationGroup;

    void Init();
    virtual void Show();
    virtual void Hide();
    // The object's own flag: a view counts as shown even while a parent is switched off.
    bool IsActive() const;
};
