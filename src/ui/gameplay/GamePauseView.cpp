/*
 * Holds the game frozen while the pause panel is up and runs its three buttons. Show takes the
 * freeze and puts the resume handler on the back-button stack; Hide undoes both, and resume and
 * home each leave through it. Settings opens on top without hiding the pause, so the freeze stays
 * held meanwhile.
 */
#include "ui/gameplay/GamePauseView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "player/Player.h"
#include "services/AnalyticsManager.h"
#include "session/GameManager.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/TimeFreeze.h"
#include "ui/menus/SettingsView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void GamePauseView::Show() {
    BaseView::Show();
    freeze_.Hold();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->PauseAction(PauseAction::Paused);
    // The back key takes the same path as the resume button, analytics included. The entry is
    // keyed by this view, which is how Hide finds it again.
    BackButtonStack::Push(this, [this] { OnResumeButtonClick(); });
    if (auto* es = platform::EventSystem::Current())
        if (auto* resume = gameObject()->transform()->Find("Panel/ResumeButton"))
            es->SetSelectedGameObject(resume->gameObject());
}

void GamePauseView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
    freeze_.Release();
}

void GamePauseView::OnResumeButtonClick() {
    Hide();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->PauseAction(PauseAction::Resume);
}

void GamePauseView::OnHomeButtonClick() {
    // Rounds fired in an abandoned level go back to the reserve; the energy spent does not.
    if (auto* session = GameplayGameManager::_instance)
        if (Player* player = session->_player.get()) player->RestoreAllWeaponsBullets();
    // Hide is called directly and not through the resume handler, so leaving for home reports Home
    // without a Resume before it.
    Hide();
    TimeFreeze::ReleaseAll();  // the level is left: a wheel still open under the pause stops nothing
    if (GameManager::_instance) GameManager::_instance->LoadMainScene();
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->PauseAction(PauseAction::Home);
}

void GamePauseView::OnSettingsButtonClick() {
    if (auto* settings = GlobalUIManager::Find<SettingsView>())
        settings->Show();
    else
        platform::Log::Error("GamePauseView : no SettingsView to open");
}
