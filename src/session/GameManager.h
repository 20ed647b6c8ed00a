#pragma once
// The entry of the game: runs last in the start-up scene, reports reachability and sends a first
// run to the tutorial, everyone else to the main menu; afterwards it is how scenes are changed.
#include <string>

#include "core/GameEnums.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"

class GameManager : public platform::Component {
    ZINTRA_COMPONENT(GameManager)
public:
    static GameManager* _instance;

    platform::TemplateRef prefebPlayer;
    bool isLogOn = true;

    // Stored under "IsRestAreaVisit": true only when the stored value is exactly 1.
    static bool IsRestAreaVisit();
    static void SetIsRestAreaVisit(bool visited);

    bool CheckForTutorial() const;
    void LoadTutorialScene();
    void LoadMainScene();
    void LoadGameplayScene();
    void LoadRestAreaScene(RestAreaVisitReason visitReason);
    // Leaves the game: saves the player record as the way home does, then ends the run cleanly.
    void QuitGame();
    void ToggleEngineLog();
    void CheckInternetConnection();

    // A scene other than the main menu could not be built (SceneLoader has logged why): the energy
    // point spent on a level comes back, and the player returns to the main menu, where a message
    // names what failed.
    void SceneLoadFailed(const std::string& sceneName, const platform::AssetError& error);
    static constexpr float kLoadFailedMessageTime = 6;

    // A roam visit with no energy left counts as an energy visit.
    static RestAreaVisitReason ResolveVisitReason(RestAreaVisitReason asked, int currentLives);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Throws when a manager of the start-up scene is missing: they live for the whole run and are
    // used without asking after this one check.
    static void CheckPersistentManagers();

private:
    void LoadFirstScene();
};
