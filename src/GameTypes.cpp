/*
 * Fills the engine's type and action registries, so that data can name the game's components and
 * button handlers. RegisterGameTypes is the single entry point: it hands the script driver a
 * callback, runs the two local helpers for the core, then calls the registration function of each
 * game area. Registering stores types and function pointers, while the manager instances are
 * looked up later, when a handler or the callback runs.
 */
#include "GameTypes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "behaviour/BehaviourTypes.h"
#include "core/DataManager.h"
#include "core/DontDestroyOnLoad.h"
#include "core/EnergyTypes.h"
#include "core/SetAtTarget.h"
#include "core/WaitAndDestroyObject.h"
#include "enemies/EnemyTypes.h"
#include "levels/LevelTypes.h"
#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runner/ScriptDriver.h"
#include "player/PlayerTypes.h"
#include "restarea/RestAreaManager.h"
#include "restarea/RestAreaTypes.h"
#include "restarea/RestAreaUIManager.h"
#include "services/AdTypes.h"
#include "services/DesktopOptions.h"
#include "services/IAPTypes.h"
#include "services/NotificationManager.h"
#include "services/ServicesAnalyticsTypes.h"
#include "services/SoundManager.h"
#include "session/GameManager.h"
#include "session/GameplayGameManager.h"
#include "session/LevelManager.h"
#include "session/SceneLoader.h"
#include "tutorial/BasicTutorialManager.h"
#include "tutorial/TutorialTypes.h"
#include "ui/UiTypes.h"
#include "ui/gameplay/HelpVideoTypes.h"
#include "ui/gameplay/HudTypes.h"
#include "ui/menus/LoadingView.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/SelectionTypes.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIManager.h"
#include "weapons/WeaponTypes.h"

using platform::ActionRegistry;
using platform::TypeRegistry;

namespace {

// Components registered here have no area function of their own to do it. A new core component
// needs a line here before a template or scene can name it.
void RegisterCoreTypes() {
    TypeRegistry::Register<DataManager>();
    TypeRegistry::Register<DontDestroyOnLoad>();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<GameplayGameManager>();
    TypeRegistry::Register<LevelManager>();
    TypeRegistry::Register<LoadingView>();
    TypeRegistry::Register<SceneLoader>();
    TypeRegistry::Register<SetAtTarget>();
    TypeRegistry::Register<WaitAndDestroyObject>();
    TypeRegistry::Register<RestAreaManager>();
    TypeRegistry::Register<SoundManager>();
    TypeRegistry::Register<DesktopOptions>();
    TypeRegistry::Register<NotificationManager>();
    TypeRegistry::Register<BasicTutorialManager>();
}

// Handlers that buttons in scenes and templates name in their "onClick" lists.
void RegisterCoreActions() {
    // This form ties a name to a member function, so it needs a component of that type to act on.
    // The global form further down takes a plain callable and needs no target object.
    ActionRegistry::Register<BasicTutorialManager>("SkipTutorial", &BasicTutorialManager::SkipTutorial);
    ActionRegistry::Register<BasicTutorialManager>("GoMainScreen", &BasicTutorialManager::GoMainScreen);
    ActionRegistry::Register<SoundManager>("PlayButtonSFX", &SoundManager::PlayButtonSFX);
    // Buttons in any scene reach the persistent managers without a reference to them.
    ActionRegistry::RegisterGlobal("GameManager.LoadMainScene", [] {
        // The instance is read at the click, not at registration, when it may not exist yet. With
        // no manager the click does nothing.
        if (GameManager::_instance) GameManager::_instance->LoadMainScene();
    });
    // The same sound is reachable under two names: "PlayButtonSFX" needs a SoundManager as its
    // target, while this one finds the instance itself.
    ActionRegistry::RegisterGlobal("SoundManager.PlayButtonSFX", [] {
        if (SoundManager::Instance) SoundManager::Instance->PlayButtonSFX();
    });
    ActionRegistry::Register<SoundManager>("Mute", &SoundManager::Mute);
    ActionRegistry::Register<SoundManager>("UnMute", &SoundManager::UnMute);
}

// What a script's dump lists as on screen: the registered views whose objects are active.
std::vector<std::string> ActiveViews() {
    std::vector<std::string> names;
    // Built afresh on each call, because the instances can change between dumps and some may be
    // null.
    const ViewManager* managers[] = {GlobalUIManager::_instance, UIManager::_instance,
                                     GameplayUIManager::_instance, RestAreaUIManager::_instance};
    for (const ViewManager* manager : managers) {
        if (!manager) continue;
        for (const auto& [type, view] : manager->m_views)
            if (view && view->IsActive()) names.push_back(view->TypeName());
    }
    // Sorting makes the result depend on the names alone, not on the order of the managers or of
    // their views. Equal names are kept, so a type active under two managers is listed twice.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void RegisterGameTypes() {
    // Only the function is stored here, so no view manager has to exist yet.
    platform::ScriptDriver::activeViews = ActiveViews;
    RegisterCoreTypes();
    RegisterCoreActions();
    RegisterEnergyTypes();
    RegisterAnalyticsTypes();
    RegisterViewTypes();
    RegisterLevelTypes();
    RegisterMainMenuTypes();
    RegisterHudTypes();
    RegisterSelectionTypes();
    RegisterPlayerTypes();
    RegisterEnemyTypes();
    RegisterBehaviourTypes();
    RegisterWeaponTypes();
    RegisterAdTypes();
    RegisterIAPTypes();
    RegisterRestAreaTypes();
    RegisterHelpVideoTypes();
    tutorial_types::Register();
}
