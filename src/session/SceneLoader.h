#pragma once
// Moves between scenes behind the loading view: the bar follows the real load to 90 %, then
// fills the rest over a short random time after the new scene has started. A scene whose assets
// fail to load is reported to GameManager, which takes the player back to the main menu; when the
// main menu itself fails there is nowhere to go back to, and the error ends the run.
#include <functional>
#include <optional>
#include <string>

#include "platform/assets/AssetError.h"
#include "platform/core/Component.h"

class SceneLoader : public platform::Component {
    ZINTRA_COMPONENT(SceneLoader)
public:
    // The first loader created wins; a later one leaves it in place.
    static SceneLoader* Instance;

    // Starts the load and returns at once; `action` (may be empty) runs when the new scene exists.
    void LoadScene(const std::string& sceneName, std::function<void()> action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine LoadRoutine(std::string sceneName, std::function<void()> action);
    void LoadFailed(const std::string& sceneName, const platform::AssetError& error);

    std::optional<platform::AssetError> fatal_;  // raised from the next frame, out of the routines
};
