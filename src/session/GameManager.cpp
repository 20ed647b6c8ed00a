/*
 * Awake claims the shared instance, insists on the start-up managers, applies the log switch,
 * reports reachability and then picks the first scene; the check comes early because later steps
 * use those managers unasked. Scene changes are handed to SceneLoader, which only starts the load,
 * so work that needs the new scene belongs in the callback passed along. The ways to the main
 * menu, into a level and out of the game save the player record first. A load that fails comes
 * back through SceneLoadFailed, which starts another load.
 */
#include "session/GameManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/runner/StopSignal.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/PlayerPrefs.h"
#include "restarea/RestAreaManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "session/GameplayGameManager.h"
#include "session/SceneLoader.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GlobalUIManager.h"

using platform::Log;
using platform::PlayerPrefs;

GameManager* GameManager::_instance = nullptr;

void GameManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("prefebPlayer", prefebPlayer);
    v("isLogOn", isLogOn);
}

void GameManager::Awake() {
    platform::ClaimInstance(_instance, this);
    CheckPersistentManagers();
    ToggleEngineLog();
    CheckInternetConnection();
    LoadFirstScene();
}

void GameManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

// Gathers every absent manager before throwing, so one failed start names them all: without the
// sound and ad managers the text ends in "has no SoundManager, AdManager". The pointers are read
// at the moment of the call, so the managers must have set them before this Awake runs.
void GameManager::CheckPersistentManagers() {
    const std::pair<bool, const char*> managers[] = {
        {DataManager::_instance != nullptr, "DataManager"},
        {SceneLoader::Instance != nullptr, "SceneLoader"},
        {GlobalUIManager::_instance != nullptr, "GlobalUIManager"},
        {LivesSystem::Instance != nullptr, "LivesSystem"},
        {AnalyticsManager::Instance != nullptr, "AnalyticsManager"},
        {SoundManager::Instance != nullptr, "SoundManager"},
        {AdManager::Instance != nullptr, "AdManager"},
        {NotificationManager::Instance != nullptr, "NotificationManager"},
        {RestAreaManager::Instance != nullptr, "RestAreaManager"},
    };
    std::string missing;
    // The separator is a plain character pointer like name, so one side has to become a
    // std::string for the + to compile.
    for (const auto& [present, name] : managers)
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (!missing.empty()) throw std::runtime_error("GameManager : the start-up scene has no " + missing);
}

void GameManager::LoadFirstScene() {
    // A development run may ask for a scene by name (--scene); it still starts with every manager.
    auto* scenes = platform::SceneManager::Instance();
    // Tested before the tutorial flag, so a scene asked for by name wins even on a first run.
    if (scenes && !scenes->firstSceneOverride().empty()) {
        SceneLoader::Instance->LoadScene(scenes->firstSceneOverride(), nullptr);
        return;
    }
    if (CheckForTutorial())
        LoadTutorialScene();
    else
        LoadMainScene();
}

bool GameManager::IsRestAreaVisit() {
    return PlayerPrefs::GetInt("IsRestAreaVisit", 0) == 1;
}
void GameManager::SetIsRestAreaVisit(bool visited) {
    PlayerPrefs::SetInt("IsRestAreaVisit", visited ? 1 : 0);
}

// An absent key reads as 1, so a fresh install gets the tutorial; a stored 0 ends that. The
// constant overrides whatever is stored.
bool GameManager::CheckForTutorial() const {
    if (Constants::doSkipTutorial) return false;
    return PlayerPrefs::GetInt("BasicTutorial", 1) == 1;
}

void GameManager::LoadTutorialScene() {
    SceneLoader::Instance->LoadScene(Constants::BASIC_TUTORIAL_SCENE, nullptr);
}

void GameManager::LoadMainScene() {
    DataManager::_instance->SavePlayerData();
    SceneLoader::Instance->LoadScene(Constants::MAIN_SCENE, nullptr);
}

void GameManager::QuitGame() {
    DataManager::_instance->SavePlayerData();
    platform::StopSignal::Request();
}

void GameManager::LoadGameplayScene() {
    DataManager::_instance->SavePlayerData();
    // The gameplay manager is looked up inside the callback because it belongs to the scene being
    // loaded. An AssetError thrown by StartGame is caught by SceneLoader's routine and ends in
    // SceneLoadFailed, just as a failed scene load does.
    SceneLoader::Instance->LoadScene(Constants::GAMEPLAY_SCENE, [] {
        if (GameplayGameManager::_instance)
            GameplayGameManager::_instance->StartGame();
        else
            Log::Error("GameManager : the gameplay scene has no GameplayGameManager");
    });
}

// SceneLoader does not call this for the main menu, so the load started here cannot come back and
// loop.
void GameManager::SceneLoadFailed(const std::string& sceneName, const platform::AssetError& error) {
    // Every way into a level spends its point just before this load; the level never started.
    if (sceneName == Constants::GAMEPLAY_SCENE && LivesSystem::Instance) LivesSystem::Instance->AddLife();
    // The log has the whole chain; the player is shown the broken asset itself.
    const std::string message =
        "Could not load \"" + sceneName + "\":\n" + error.originPlace() + "\n" + error.originProblem();
    DataManager::_instance->SavePlayerData();
    // The message is captured by value: the callback runs after this function has returned, when
    // the error reference may no longer be valid.
    SceneLoader::Instance->LoadScene(Constants::MAIN_SCENE, [message] {
        if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
            popup->ShowView(message, kLoadFailedMessageTime);
        else
            Log::Error("GameManager : no MessagePopupView to say that a scene could not be loaded");
    });
}

// Roam with 0 lives becomes Energy, Roam with 1 stays Roam, and other reasons pass through
// whatever the count.
RestAreaVisitReason GameManager::ResolveVisitReason(RestAreaVisitReason asked, int currentLives) {
    if (asked == RestAreaVisitReason::Roam && currentLives == 0) return RestAreaVisitReason::Energy;
    return asked;
}

void GameManager::LoadRestAreaScene(RestAreaVisitReason visitReason) {
    // Without a lives system the count is taken as 0, which turns a Roam visit into an Energy
    // visit. The resolved reason, not the requested one, goes to both the rest area and the
    // analytics, and it is stored before the load so the new scene can find it.
    const int lives = LivesSystem::Instance ? LivesSystem::Instance->GetCurrentLives() : 0;
    const RestAreaVisitReason reason = ResolveVisitReason(visitReason, lives);
    if (RestAreaManager::Instance) RestAreaManager::Instance->visitReason = reason;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->RestAreaEntry(reason);
    SceneLoader::Instance->LoadScene(Constants::RESTAREA_SCENE, nullptr);
}

void GameManager::ToggleEngineLog() {
    Log::SetEnabled(isLogOn);
}

void GameManager::CheckInternetConnection() {
    const bool reachable = platform::NetworkReachability::Current() != platform::Reachability::NotReachable;
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->InternetAccessEvent(reachable);
    else
        Log::Warn("GameManager : no AnalyticsManager to report the connection to");
}
