/*
 * Fills the game-over panel from the kill reward, counts its figures up and runs its buttons.
 * ShowView resets the flags of one showing, which the double-coin and interstitial paths read
 * later. Retry and home both ask for an interstitial first; when one is shown the press ends
 * there, and the ad's callback presses the same button again. Callbacks handed to other parts hold
 * a Ref to the view and test it, because they may run after the view is gone.
 */
#include "ui/gameplay/GameoverView.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/LevelEndFlow.h"
#include "ui/menus/NpcComfirmationView.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void GameoverView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textLevelDetails", textLevelDetails);
    v("_enemyKillReward", _enemyKillReward);
    v("textTotalReward", textTotalReward);
    v("objectNotification", objectNotification);
    v("buttonDoubleCoin", buttonDoubleCoin);
    v("objectDoubleCoinClaimed", objectDoubleCoinClaimed);
}

void GameoverView::OnEnable() {
    EventManager::onWeaponUnlock.Add(this, &GameoverView::EventManagerOnShopChange);
    EventManager::onWeaponAmmoBuy.Add(this, &GameoverView::EventManagerOnShopChange);
    // Back goes home through the button's own handler, so it passes the interstitial check as a
    // click does.
    BackButtonStack::Push(this, [this] { HomeButtonClick(); });
}

void GameoverView::OnDisable() {
    EventManager::onWeaponUnlock.Remove(this, &GameoverView::EventManagerOnShopChange);
    EventManager::onWeaponAmmoBuy.Remove(this, &GameoverView::EventManagerOnShopChange);
    BackButtonStack::Remove(this);
}

// Recomputes the shop's notification mark from scratch. It serves both as the handler for
// purchases made in the shop above this view and as the first fill in ShowView.
void GameoverView::EventManagerOnShopChange() {
    if (objectNotification) objectNotification->SetActive(LevelEndFlow::IsShopNotification());
}

void GameoverView::ShowView(int killReward) {
    EventManagerOnShopChange();
    // The record still points at the level just lost.
    if (textLevelDetails && DataManager::_instance) {
        const PlayerData& record = DataManager::_instance->playerData;
        textLevelDetails->text = LevelEndFlow::LevelLabel(record.zone, record.level);
    }
    // Kept in the view because the ad's reward arrives later and carries no amount;
    // GiveDoubleReward reads it from here.
    enemyKillReward = killReward;
    isDoubleRewardGiven = false;
    if (_enemyKillReward) _enemyKillReward->text = std::to_string(killReward);
    // Not `= "0"`: inlined here g++ 12 takes that assignment for an overflowing copy.
    if (textTotalReward) textTotalReward->text = std::to_string(0);
    LevelEndFlow::ShowDoubleCoinClaimed(buttonDoubleCoin.get(), objectDoubleCoinClaimed.get(), false);
    TutorialManager::Abandon();
    BaseView::Show();
    // The reward line is given 1 and the total 1.65, which is that 1 plus the 0.65 of kCountTime.
    // With no reward both get 1.
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, _enemyKillReward, killReward, 1, false));
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, textTotalReward, killReward,
                                                killReward != 0 ? 1.65f : 1, true));
    LevelEndFlow::ShowTopbar(false);
    // Counted before a button can ask for an ad: the first showing makes it 1, which is odd and
    // brings no interstitial, the second makes it 2 and asks for one. Being static, the count
    // outlives a single view object.
    ShowCount += 1;
    isAdShown = false;
    if (auto* es = platform::EventSystem::Current())
        if (auto* retry = gameObject()->transform()->Find("Panel/RetryButton"))
            es->SetSelectedGameObject(retry->gameObject());
}

void GameoverView::OnDoubleCoinButtonClick() {
    auto doubleReward = [self = platform::Ref<GameoverView>(this)] {
        if (self) self->GiveDoubleReward();
    };
    // A missing ad manager and a refused ad end the same way, in the message. Coins are paid only
    // from the callback.
    if (!AdManager::Instance || !AdManager::Instance->ShowAd(WatchReson::DoubleCoin, doubleReward))
        LevelEndFlow::ShowMessage(Constants::MSG_AD_NOT_AVAILABLE, 1);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->AdForDoubleCoinClick();
}

void GameoverView::GiveDoubleReward() {
    // Pays nothing for a second report within one showing, or for one that comes when the view is
    // no longer active.
    if (isDoubleRewardGiven || !IsActive()) return;
    isDoubleRewardGiven = true;
    const int k = enemyKillReward;
    // Adds the reward once more while the labels go to twice its value: for a reward of 40, 40
    // coins are added here and both lines count to 80.
    if (DataManager::_instance) DataManager::_instance->AddCoins(k, false);
    if (_enemyKillReward) _enemyKillReward->text = std::to_string(2 * k);
    LevelEndFlow::ShowDoubleCoinClaimed(buttonDoubleCoin.get(), objectDoubleCoinClaimed.get(), true);
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, _enemyKillReward, 2 * k, 0, false));
    StartRoutine(
        LevelEndFlow::AnimateTextCount(kCountTime, textTotalReward, 2 * k, k != 0 ? 0.65f : 0, true));
}

bool GameoverView::ShowInterstitialAd(WatchResonInterstitial watchResonInterstitial) {
    if (isAdShown) return false;
    // Set before the odd-or-even test, so the first press uses up this showing's only try whether
    // or not an ad comes. The repeated press from the callback then gets false and carries on.
    isAdShown = true;
    // Only every second game-over of a run asks for an interstitial.
    if (ShowCount % 2 == 1) return false;
    // Once the ad is over the same button is pressed again, and this time goes on.
    auto pressAgain = [self = platform::Ref<GameoverView>(this), watchResonInterstitial] {
        if (!self) return;
        if (watchResonInterstitial == WatchResonInterstitial::LevelFailRetry)
            self->OnRetryButtonClick();
        else if (watchResonInterstitial == WatchResonInterstitial::LevelFailHome)
            self->HomeButtonClick();
    };
    // True tells the caller to stop and wait for the repeated press; false, also given when there
    // is no ad manager, lets it go on at once.
    return AdManager::Instance && AdManager::Instance->ShowInterstitialAd(watchResonInterstitial, pressAgain);
}

void GameoverView::OnRetryButtonClick() {
    if (ShowInterstitialAd(WatchResonInterstitial::LevelFailRetry)) return;
    // Checked after the ad, so the repeated press checks it as well. Without energy the view stays
    // open under the message.
    if (!LevelEndFlow::HasEnergy()) {
        LevelEndFlow::ShowNoEnergyView();
        return;
    }
    StartNextLevel();
}

// Retrying a defence level asks how many allies come along when some are owned; then, in the
// first zone from its fourth level, the weapon recommendation; going on from the last of them
// starts the level.
void GameoverView::StartNextLevel() {
    // The player may answer after this view was hidden or destroyed, so both are tested before a
    // routine is started on it.
    NpcComfirmationView::ShowBeforeStart(false, [self = platform::Ref<GameoverView>(this)] {
        if (self && self->isActiveAndEnabled())
            self->StartRoutine(LevelEndFlow::WaitAndStartGame(platform::Ref<BaseView>(self.get()), 1));
    });
}

void GameoverView::HomeButtonClick() {
    if (ShowInterstitialAd(WatchResonInterstitial::LevelFailHome)) return;
    Hide();
    LevelEndFlow::LoadMainScene();
}

// The shop opens over the view, on its guns.
void GameoverView::OnShopButtonClick() {
    if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->ShowView(ShopView::kWeaponsTab);
}
