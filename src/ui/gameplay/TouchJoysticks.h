#pragma once
// The HUD's on-screen sticks are for fingers. With the desktop's keyboard and mouse they stay put
// away, so the mouse aims and fires over the whole battlefield and never walks, until a finger
// touches the screen: then they appear and take that finger, as on a phone. A later mouse press,
// with no finger down, puts them away again. Any other input source shows them all the time.
#include "platform/core/Component.h"
#include "platform/input/Input.h"

class GameplayView;

class TouchJoysticks : public platform::Component {
    ZINTRA_COMPONENT(TouchJoysticks)
public:
    void OnEnable() override;
    void OnDisable() override;

    bool sticksShown() const { return sticksShown_; }

private:
    void OnPointerPress(const platform::Pointer& pointer);
    void ShowSticks(bool show);

    int pressListener_ = 0;
    bool sticksShown_ = true;
};
