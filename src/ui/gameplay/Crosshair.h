#pragma once
// The desktop's pointer over the battlefield: a reticle drawn where the mouse is, in place of the
// system's cursor, while the mouse aims (keyboard and mouse, in play, over no widget and with no
// finger on the screen). Over a button, a menu or a popup, and while time stands still (pause, the
// weapon wheel), the system's cursor comes back.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Crosshair : public platform::Component {
    ZINTRA_COMPONENT(Crosshair)
public:
    // The reticle's picture, a child of this object (which covers the screen).
    platform::Ref<platform::RectTransform> reticle;

    void Fields(platform::FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    // Whether the mouse aims at the battlefield this frame, so the reticle stands in for the cursor.
    static bool MouseOverBattlefield();

private:
    void ShowReticle(bool visible);
};
