/*
 * Declares a view manager with a static instance pointer and one flag that starts out true.
 */
#pragma once
#include "ui/menus/ViewManager.h"

class GameplayUIManager : public ViewManager {
    ZINTRA_COMPONENT(GameplayUIManager)
public:
    static GameplayUIManager* _instance;
    bool doPlayGamePlayMusic = true;

    void Fields(platform::FieldVisitor& v) override;

    void Awake() override;
    void OnDestroy() override;
};
