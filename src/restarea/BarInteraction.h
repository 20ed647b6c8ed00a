#pragma once
// Standing at the bar counter opens the menu; the dish is served on the counter.
#include "restarea/BaseInteraction.h"

class BarInteraction : public BaseInteraction {
    ZINTRA_COMPONENT(BarInteraction)
public:
    bool OnStart(InteractionTrigger* trigger) override;
    bool OnEnd() override;
};
