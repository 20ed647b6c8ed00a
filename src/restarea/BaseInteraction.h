#pragma once
// One of the rest area's activities (the bar, a chair, the shooting range). Only one runs at a
// time: the rest area remembers the current one, and the others refuse to start meanwhile.
#include "platform/core/Component.h"

class InteractionTrigger;

class BaseInteraction : public platform::Component {
public:
    bool isRunning = false;

    // False while another interaction is current; otherwise this one becomes current.
    virtual bool OnStart(InteractionTrigger* trigger);
    // False unless this is the current interaction; otherwise none is current any more.
    virtual bool OnEnd();

    void Fields(platform::FieldVisitor& v) override;
};
