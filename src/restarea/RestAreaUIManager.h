#pragma once
// The rest area's own views, its music with the credit line, the leave button, and the food menu
// that opens by itself on an energy visit.
#include <functional>
#include <vector>

#include "core/RestAreaMusicData.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/ViewManager.h"

class RestAreaUIManager : public ViewManager {
    ZINTRA_COMPONENT(RestAreaUIManager)
public:
    static RestAreaUIManager* _instance;
    // Kept for the whole run, so a second visit never opens with the track of the first.
    static inline int CurrentMusicDataIndex = -1;
    // Asked too whether something else holds the rest area as a tutorial would (tests set it).
    static inline std::function<bool()> tutorialRunning;

    template <class T> static T* Find() { return _instance ? _instance->GetView<T>() : nullptr; }

    platform::Ref<platform::GameObject> buttonLeave;
    std::vector<RestAreaMusicData> musics;
    platform::Ref<platform::GameObject> restAreaTutorial;

    void OnLeave();
    void PlayMusic();
    void CheckForAutoOpen();
    static const RestAreaMusicData* CurrentMusicData();
    static bool IsTutorialRunning();
    // A track index other than `previous` (any one when there is no other), drawn uniformly.
    static int PickMusicIndex(int count, int previous);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine OpenFoodWhenBarReady();
};
