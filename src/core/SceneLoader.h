#pragma once
// Moves between scenes behind the loading view: the bar follows the real load to 90 %, then
// fills the rest over a short random time after the new scene has started.
#include <functional>
#include <string>

#include "platform/core/Component.h"

class SceneLoader : public platform::Component {
    ZINTRA_COMPONENT(SceneLoader)
public:
    // The first loader created wins; a later one leaves it in place.
    static SceneLoader* Instance;

    // Starts the load and returns at once; `action` (may be empty) runs when the new scene exists.
    void LoadScene(const std::string& sceneName, std::function<void()> action);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine LoadRoutine(std::string sceneName, std::function<void()> action);
};
