/*
 * Adds to ViewManager a static instance pointer, set on Awake.
 */
#pragma once
#include "ui/menus/ViewManager.h"

class UIManager : public ViewManager {
    ZINTRA_COMPONENT(UIManager)
public:
    static UIManager* _instance;

    void Awake() override;
    void OnDestroy() override;
};
