#pragma once
#include "ui/views/ViewManager.h"

class GameplayUIManager : public ViewManager {
    ZINTRA_COMPONENT(GameplayUIManager)
public:
    static GameplayUIManager* _instance;

    // The view of exactly class T in this scene's manager, or null when there is no manager or view.
    template <class T> static T* Find() { return _instance ? _instance->GetView<T>() : nullptr; }
    bool doPlayGamePlayMusic = true;

    void Fields(platform::FieldVisitor& v) override;

    void Awake() override;
    void OnDestroy() override;
};
