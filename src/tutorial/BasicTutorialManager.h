#pragma once
// Drives the first-run tutorial scene: starts its tutorial on the first frame over the HUD, and
// after a hit reminds the player to keep moving until they do. The player may skip it at any time:
// that is remembered, so the next start goes straight to the main menu.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseTutorial;

class BasicTutorialManager : public platform::Component {
    ZINTRA_COMPONENT(BasicTutorialManager)
public:
    static constexpr const char* kPrefsKey = "BasicTutorial";

    platform::Ref<BaseTutorial> baseTutorial;

    // Bound to the scene's buttons.
    void SkipTutorial();
    void GoMainScreen();
    void OnExtraTutorialTap();
    void OnPlayerTakeDamage(float value);
    bool IsExtraTutorialShown() const { return isExtraTutorialShown; }

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    platform::Routine HidePopupWhenMoving();
    bool isExtraTutorialShown = false;
};
