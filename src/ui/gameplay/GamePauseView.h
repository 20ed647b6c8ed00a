#pragma once
// Freezes the game while shown (one of the freezes the time scale waits for).
#include "ui/gameplay/TimeFreeze.h"
#include "ui/views/BaseView.h"

class GamePauseView : public BaseView {
    ZINTRA_COMPONENT(GamePauseView)
public:
    void Show() override;
    void Hide() override;

    void OnResumeButtonClick();
    void OnHomeButtonClick();
    // The settings open over the pause; closing them comes back to it.
    void OnSettingsButtonClick();

private:
    TimeFreeze freeze_;
};
