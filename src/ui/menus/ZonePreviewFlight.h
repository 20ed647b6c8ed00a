#pragma once
// How a zone's preview camera flies over its diorama: a slow loop around `center` with a gentle
// rise and fall. Sits on the diorama's root, so each zone chooses its own flight.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

class ZonePreviewFlight : public platform::Component {
    ZINTRA_COMPONENT(ZonePreviewFlight)
public:
    platform::Vector3 center{0, 0, 0};  // diorama-local point the camera circles and looks at
    float radius = 16;
    float height = 7;
    float heightSwing = 1.5f;  // up and down twice per loop
    float radiusSwing = 2;     // in and out once per loop
    float lookHeight = 1;
    float loopSeconds = 24;
    float startAngle = 0;  // degrees
    float arc = 360;       // degrees per loop: less than 360 sweeps back and forth

    void Fields(platform::FieldVisitor& v) override {
        Component::Fields(v);
        v("center", center);
        v("radius", radius);
        v("height", height);
        v("heightSwing", heightSwing);
        v("radiusSwing", radiusSwing);
        v("lookHeight", lookHeight);
        v("loopSeconds", loopSeconds);
        v("startAngle", startAngle);
        v("arc", arc);
    }

    // Camera position (diorama-local) at `seconds` into the loop.
    platform::Vector3 PositionAt(float seconds) const;
    platform::Vector3 LookTarget() const { return center + platform::Vector3(0, lookHeight, 0); }
};
