#pragma once
// Freezes the game while shown: time scale 0 on show, back to 1 on hide.
#include "ui/menus/BaseView.h"

class GamePauseView : public BaseView {
    ZINTRA_COMPONENT(GamePauseView)
public:
    void Show() override;
    void Hide() override;

    void OnResumeButtonClick();
    void OnHomeButtonClick();
};
