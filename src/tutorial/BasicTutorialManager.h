#pragma once
// Drives the first-run tutorial scene. The player may skip it at any time: that is remembered,
// so the next start goes straight to the main menu.
#include "platform/core/Component.h"

class BasicTutorialManager : public platform::Component {
    ZINTRA_COMPONENT(BasicTutorialManager)
public:
    // Bound to the scene's skip button.
    void SkipTutorial();
    void GoMainScreen();
};
