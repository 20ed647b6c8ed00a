/*
 * Starts the scene's tutorial, shows the HUD and answers damage events with a reminder to move.
 * OnPlayerTakeDamage raises a flag and starts HidePopupWhenMoving, which waits for stick input,
 * then lowers the flag and hides the popup. Both ways out to the main menu restore the arena's
 * record before the load.
 */
#include "tutorial/BasicTutorialManager.h"

#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialArena.h"
#include "tutorial/TutorialInput.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/GameplayUIManager.h"

void BasicTutorialManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("baseTutorial", baseTutorial);
}

void BasicTutorialManager::OnEnable() {
    EventManager::onPlayerTakeDamage.Add(this, &BasicTutorialManager::OnPlayerTakeDamage);
}

void BasicTutorialManager::OnDisable() {
    EventManager::onPlayerTakeDamage.Remove(this, &BasicTutorialManager::OnPlayerTakeDamage);
}

void BasicTutorialManager::Start() {
    if (TutorialManager::instance && baseTutorial)
        TutorialManager::instance->StartTutorial(baseTutorial.get());
    if (GameplayView* hud = tutorial_input::Hud()) hud->Show();
}

void BasicTutorialManager::OnPlayerTakeDamage(float value) {
    // A value of 1 or more brings no reminder, while 0.8 does; further hits start nothing as long
    // as the flag is up.
    if (value >= 1 || isExtraTutorialShown) return;
    isExtraTutorialShown = true;
    // The scene's own popup, with the text it was made with.
    if (auto* popup = GameplayUIManager::Find<MessagePopupView>()) popup->BaseView::Show();
    StartRoutine(HidePopupWhenMoving());
}

// Looks at the stick once a frame; a player already moving passes the loop without waiting.
platform::Routine BasicTutorialManager::HidePopupWhenMoving() {
    while (glm::length(tutorial_input::MovementDirection()) == 0) co_await platform::NextFrame{};
    isExtraTutorialShown = false;
    if (auto* popup = GameplayUIManager::Find<MessagePopupView>()) popup->Hide();
}

// Lowers only the flag, so the next hit may bring the reminder again.
void BasicTutorialManager::OnExtraTutorialTap() {
    isExtraTutorialShown = false;
}

void BasicTutorialManager::SkipTutorial() {
    platform::PlayerPrefs::SetInt(kPrefsKey, 0);
    // The record is saved on the way to the menu: without the drill's loan.
    if (TutorialArena::_instance) TutorialArena::_instance->RestoreRecord();
    GameManager::_instance->LoadMainScene();
}

// Unlike SkipTutorial, this leaves the stored key as it is.
void BasicTutorialManager::GoMainScreen() {
    if (TutorialArena::_instance) TutorialArena::_instance->RestoreRecord();
    GameManager::_instance->LoadMainScene();
}
