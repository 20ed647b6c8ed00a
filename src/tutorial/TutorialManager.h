#pragma once
// The scene's tutorials: at most one runs at a time, and it holds the manager until it ends.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseTutorial;

class TutorialManager : public platform::Component {
    ZINTRA_COMPONENT(TutorialManager)
public:
    static TutorialManager* instance;

    platform::Ref<BaseTutorial> currentTutorial;

    void StartTutorial(BaseTutorial* tutorial);
    // The first startable tutorial of the list; at most one starts.
    void StartTutorial(const std::vector<platform::Ref<BaseTutorial>>& tutorials);
    // The views keep their tutorials as objects: the tutorial on each.
    void StartTutorial(const std::vector<platform::Ref<platform::GameObject>>& tutorials);
    void CompleteCurrentTutorialStep();
    bool IsTutorialRunning() const;

    // The same through the scene's manager, for callers that may run in a scene without one.
    static bool Running() { return instance && instance->IsTutorialRunning(); }
    static void Start(BaseTutorial* tutorial);
    static void Start(const std::vector<platform::Ref<platform::GameObject>>& tutorials);
    // Ends the running tutorial where it stands, unrecorded (it comes again next time): a level
    // that ends leaves no in-play tutorial's overlay over the views that follow.
    static void Abandon();

    void Awake() override;
    void OnDestroy() override;
};
