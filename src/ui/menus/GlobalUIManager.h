/*
 * Declares the view manager whose static pointer gives other views access to shared ones.
 */
#pragma once
#include "ui/menus/ViewManager.h"

class GlobalUIManager : public ViewManager {
    ZINTRA_COMPONENT(GlobalUIManager)
public:
    static GlobalUIManager* _instance;

    void Awake() override;
    void OnDestroy() override;

private:
    int cancelListener_ = 0;
};
