/*
 * Runs a popup with three ways out: watch an ad, go to the rest area, or close. Showing it
 * registers a back-button handler and moves the selection to the ad button; hiding it takes the
 * handler off again, and all three ways out hide through the same method. The ad path alone may
 * leave the popup open, when no ad could be shown.
 */
#include "ui/menus/NoEnergyView.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "session/GameManager.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void NoEnergyView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
}

void NoEnergyView::Show() {
    BaseView::Show();
    BackButtonStack::Push(this, [this] { OnClose(); });
    if (auto* events = platform::EventSystem::Current())
        if (auto* ad = transform()->Find("Panel/Ad")) events->SetSelectedGameObject(ad->gameObject());
}

void NoEnergyView::Hide() {
    // The stack entry calls back into this popup, so it must go with every hide; left behind, the
    // back button would still act on a hidden view.
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void NoEnergyView::OnAd() {
    // The ad manager adds the energy; the message is this popup's, which is hidden by then.
    auto tellEnergy = [] {
        if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
            popup->ShowView(Constants::MSG_AD_FREE_ENERGY, 1);
    };
    const bool shown = AdManager::Instance && AdManager::Instance->ShowAd(WatchReson::FreeEnergy, tellEnergy);
    // The click is counted whether or not an ad was shown.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->AdForFreeEnergyClick();
    // Without an ad the popup stays up, so the player can still pick the rest area or close.
    if (shown) {
        Hide();
        return;
    }
    auto* popup = GlobalUIManager::Find<MessagePopupView>();
    if (popup)
        popup->ShowView(Constants::MSG_AD_NOT_AVAILABLE, 1);
    else
        platform::Log::Warn("NoEnergyView : no MessagePopupView to say the ad is not ready");
}

void NoEnergyView::OnRestArea() {
    Hide();
    if (SoundManager::Instance) SoundManager::Instance->StopMusic();
    if (GameManager::_instance) GameManager::_instance->LoadRestAreaScene(RestAreaVisitReason::Energy);
}

void NoEnergyView::OnClose() {
    Hide();
}
