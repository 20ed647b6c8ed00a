#pragma once
#include "ui/views/ViewManager.h"

class GlobalUIManager : public ViewManager {
    ZINTRA_COMPONENT(GlobalUIManager)
public:
    static GlobalUIManager* _instance;

    // The view of exactly class T in this scene's manager, or null when there is no manager or view.
    template <class T> static T* Find() { return _instance ? _instance->GetView<T>() : nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    int cancelListener_ = 0;
};
