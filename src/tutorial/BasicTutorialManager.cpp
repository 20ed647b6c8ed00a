#include "tutorial/BasicTutorialManager.h"

#include "session/GameManager.h"
#include "platform/services/PlayerPrefs.h"

void BasicTutorialManager::SkipTutorial() {
    platform::PlayerPrefs::SetInt("BasicTutorial", 0);
    GameManager::_instance->LoadMainScene();
}

void BasicTutorialManager::GoMainScreen() { GameManager::_instance->LoadMainScene(); }
