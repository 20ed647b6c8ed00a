/*
 * Handles the offer to revive after a defeat, with isOffered as the gate for its outcomes. Show
 * opens the gate; closing leads to LevelFail, while an ad reward or a coin payment leads to
 * RevivePlayer. Whichever comes first clears the flag, and later calls then do nothing.
 */
#include "ui/gameplay/ReviveView.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "session/GameplayGameManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/LevelEndFlow.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void ReviveView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textCoins", textCoins);
    v("reviveCoin", reviveCoin);
}

void ReviveView::Show() {
    isOffered = true;
    TutorialManager::Abandon();
    BaseView::Show();
    if (textCoins) textCoins->text = std::to_string(reviveCoin);
    LevelEndFlow::ShowTopbar(true);
    // Taken off again in Hide, which both ways of ending the offer call.
    BackButtonStack::Push(this, [this] { OnCloseButtonClick(); });
    if (auto* es = platform::EventSystem::Current())
        if (auto* watch = gameObject()->transform()->Find("Panel/WatchADButton"))
            es->SetSelectedGameObject(watch->gameObject());
}

void ReviveView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void ReviveView::OnCloseButtonClick() {
    if (!isOffered) return;
    // Cleared before the level fails, so an ad reward that arrives afterwards finds no offer and
    // cannot revive.
    isOffered = false;
    Hide();
    if (GameplayGameManager::_instance) GameplayGameManager::_instance->LevelFail();
}

// The view stays open and the offer stands until the reward is reported, so without a reward the
// player can still choose coins or close.
void ReviveView::OnWatchADButtonClick() {
    auto revive = [self = platform::Ref<ReviveView>(this)] {
        if (self) self->RevivePlayer();
    };
    if (!AdManager::Instance || !AdManager::Instance->ShowAd(WatchReson::Revive, revive))
        LevelEndFlow::ShowMessage(Constants::MSG_AD_NOT_AVAILABLE, 1);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ReviveClick(ReviveUsing::Ad);
}

void ReviveView::OnCoinButtonClick() {
    if (!isOffered || !DataManager::_instance) return;
    PlayerData& record = DataManager::_instance->playerData;
    // The exact price is enough: at a price of 100, 100 coins revive and 99 lead to the shop.
    if (record.coin < reviveCoin) {
        // The revive stays offered behind the shop.
        LevelEndFlow::ShowMessage(Constants::MSG_NOT_ENOUGH_COIN, 1.5f);
        if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->Show();
        return;
    }
    platform::PlayerPrefs::Transaction revive;  // the price and the lose-twice key land together
    // RevivePlayer stores the last lost level, so it has to run while the transaction is open, as
    // does the payment after it.
    RevivePlayer();
    DataManager::_instance->AddCoins(-reviveCoin, true);
    if (AnalyticsManager::Instance) {
        AnalyticsManager::Instance->ReviveSuccess(ReviveUsing::Coin);
        AnalyticsManager::Instance->ReviveClick(ReviveUsing::Coin);
    }
}

void ReviveView::RevivePlayer() {
    // One revive per offer: a late second reward from an ad network must not revive again.
    if (!isOffered) return;
    isOffered = false;
    Hide();
    LevelEndFlow::HideTopbar();
    if (GameplayGameManager::_instance) GameplayGameManager::_instance->RevivePlayer();
    // Stored one above the record's level: a level of 4 is saved as 5.
    if (DataManager::_instance)
        GameplayGameManager::SetLastLoseLevel(DataManager::_instance->playerData.level + 1);
}
