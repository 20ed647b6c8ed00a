/*
 * Both exits load the main menu through GameManager, but only skipping stores the 0 that turns the
 * tutorial off.
 */
#include "tutorial/BasicTutorialManager.h"

#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"

void BasicTutorialManager::SkipTutorial() {
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    GameManager::_instance->LoadMainScene();
}

void BasicTutorialManager::GoMainScreen() {
    GameManager::_instance->LoadMainScene();
}
