/*
 * Registers the game's component types and button handlers with the platform's registries.
 * RegisterGameTypes is the single entry point: it runs the two local steps for core types and
 * actions, then the energy, analytics and view registrations kept in their own modules. The local
 * steps sit in an unnamed namespace, so other code can reach them only through that entry point.
 */
#include "core/GameTypes.h"

#include "core/DataManager.h"
#include "core/DontDestroyOnLoad.h"
#include "core/EnergyTypes.h"
#include "core/GameManager.h"
#include "core/LoadingView.h"
#include "core/SceneLoader.h"
#include "core/SetAtTarget.h"
#include "core/WaitAndDestroyObject.h"
#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "restarea/RestAreaManager.h"
#include "services/ServicesAnalyticsTypes.h"
#include "services/SoundManager.h"
#include "tutorial/BasicTutorialManager.h"
#include "ui/UiTypes.h"

using platform::ActionRegistry;
using platform::TypeRegistry;

namespace {

void RegisterCoreTypes() {
    TypeRegistry::Register<DataManager>();
    TypeRegistry::Register<DontDestroyOnLoad>();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<LoadingView>();
    TypeRegistry::Register<SceneLoader>();
    TypeRegistry::Register<SetAtTarget>();
    TypeRegistry::Register<WaitAndDestroyObject>();
    TypeRegistry::Register<RestAreaManager>();
    TypeRegistry::Register<SoundManager>();
    TypeRegistry::Register<BasicTutorialManager>();
}

// Handlers that buttons in scenes and templates name in their "onClick" lists.
void RegisterCoreActions() {
    // The string is what a button's list must contain, and it is independent of the method's C++
    // name. Renaming the method is harmless as long as the string stays; changing the string
    // breaks the buttons that use it.
    ActionRegistry::Register<BasicTutorialManager>("SkipTutorial", &BasicTutorialManager::SkipTutorial);
    ActionRegistry::Register<BasicTutorialManager>("GoMainScreen", &BasicTutorialManager::GoMainScreen);
    ActionRegistry::Register<SoundManager>("PlayButtonSFX", &SoundManager::PlayButtonSFX);
    ActionRegistry::Register<SoundManager>("Mute", &SoundManager::Mute);
    ActionRegistry::Register<SoundManager>("UnMute", &SoundManager::UnMute);
}

}  // namespace

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterCoreActions();
    RegisterEnergyTypes();
    RegisterAnalyticsTypes();
    RegisterViewTypes();
}
