/*
 * Runs the screen after a won level, from counting up the rewards to leaving for the next level or
 * home. ShowView stores the two rewards, resets the once-per-showing flags and starts three label
 * counts that follow one another. A reported ad reward leads to GiveDoubleReward, which reads the
 * stored rewards again. Next and Home both pass through ShowInterstitialAd first, and its callback
 * presses the same button a second time.
 */
#include "ui/gameplay/LevelCompleteView.h"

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
#include "session/LevelManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/LevelEndFlow.h"
#include "ui/menus/NpcComfirmationView.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

// The underscored names are the labels, while enemyKillReward and levelCompleteReward without the
// underscore are the numbers. The numbers and flags are not listed, since ShowView sets them on
// each showing.
void LevelCompleteView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textLevelDetails", textLevelDetails);
    v("_enemyKillReward", _enemyKillReward);
    v("_levelCompleteReward", _levelCompleteReward);
    v("textTotalReward", textTotalReward);
    v("objectNotification", objectNotification);
    v("buttonDoubleCoin", buttonDoubleCoin);
    v("objectDoubleCoinClaimed", objectDoubleCoinClaimed);
    v("listTutorial", listTutorial);
}

// What is added here is taken out again in OnDisable under the same object and method. The back
// action captures a bare this, so its entry must not outlive the view.
void LevelCompleteView::OnEnable() {
    EventManager::onWeaponUnlock.Add(this, &LevelCompleteView::EventManagerOnShopChange);
    EventManager::onWeaponAmmoBuy.Add(this, &LevelCompleteView::EventManagerOnShopChange);
    BackButtonStack::Push(this, [this] { OnHomeButtonClick(); });
}

void LevelCompleteView::OnDisable() {
    EventManager::onWeaponUnlock.Remove(this, &LevelCompleteView::EventManagerOnShopChange);
    EventManager::onWeaponAmmoBuy.Remove(this, &LevelCompleteView::EventManagerOnShopChange);
    BackButtonStack::Remove(this);
}

// ShowView also calls this directly, so the dot is right from the start and not just after a
// purchase.
void LevelCompleteView::EventManagerOnShopChange() {
    if (objectNotification) objectNotification->SetActive(LevelEndFlow::IsShopNotification());
}

void LevelCompleteView::ShowView(int killReward, int levelReward) {
    EventManagerOnShopChange();
    const LevelManager* levels = LevelManager::_instance;
    if (textLevelDetails && levels)
        textLevelDetails->text =
            LevelEndFlow::LevelLabel(levels->CurrentZoneIndex(), levels->CurrentLevelIndex());
    // Kept for GiveDoubleReward, which may run long after this call has returned.
    enemyKillReward = killReward;
    levelCompleteReward = levelReward;
    isDoubleRewardGiven = false;
    // Not `= "0"`: inlined here g++ 12 takes that assignment for an overflowing copy.
    for (auto* label : {_enemyKillReward.get(), _levelCompleteReward.get(), textTotalReward.get()})
        if (label) label->text = std::to_string(0);
    LevelEndFlow::ShowDoubleCoinClaimed(buttonDoubleCoin.get(), objectDoubleCoinClaimed.get(), false);
    // Has to come before Start(listTutorial) below, or it would act on the tutorials this view has
    // just started.
    TutorialManager::Abandon();
    BaseView::Show();

    const bool kills = killReward != 0;
    // Each count begins as the one before it ends. With kills, the kill label runs from 1 to 1.65
    // s, the level label from 1.65 to 2.3 s and the total from 2.3 to 2.95 s. Without kills the
    // first count has nothing to show, so the other two move up to 1 and 1.65 s.
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, _enemyKillReward, killReward, 1, false));
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, _levelCompleteReward, levelReward,
                                                kills ? 1.65f : 1, false));
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, textTotalReward, killReward + levelReward,
                                                kills ? 2.3f : 1.65f, true));

    if (DataManager::_instance) {
        DataManager::_instance->CheckForWeaponUnlock();
        DataManager::_instance->CheckForExtraWeaponUnlock();
    }
    // The coins are not refreshed here; the total's count, the one started with true, may let the
    // bar count up when it ends.
    LevelEndFlow::ShowTopbar(false);
    TutorialManager::Start(listTutorial);
    isAdShown = false;
    // Without an event system or a child at this path, just the initial selection is skipped.
    if (auto* es = platform::EventSystem::Current())
        if (auto* next = gameObject()->transform()->Find("Panel/NextButton"))
            es->SetSelectedGameObject(next->gameObject());
}

void LevelCompleteView::OnDoubleCoinButtonClick() {
    auto doubleReward = [self = platform::Ref<LevelCompleteView>(this)] {
        if (self) self->GiveDoubleReward();
    };
    if (!AdManager::Instance || !AdManager::Instance->ShowAd(WatchReson::DoubleCoin, doubleReward))
        LevelEndFlow::ShowMessage(Constants::MSG_AD_NOT_AVAILABLE, 1);
    // Counts the press whether or not an ad could be shown.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->AdForDoubleCoinClick();
}

void LevelCompleteView::GiveDoubleReward() {
    // A repeated report, or one that comes when the view is no longer active, stops here before
    // coins are added.
    if (isDoubleRewardGiven || !IsActive()) return;
    isDoubleRewardGiven = true;
    const int k = enemyKillReward, l = levelCompleteReward;
    if (DataManager::_instance) DataManager::_instance->AddCoins(k + l, false);
    const bool kills = k != 0;
    // The labels count on from what they show to double, again in turn but without the first
    // second of waiting. For 30 and 100 they go to 60, 200 and 260, while AddCoins above receives
    // 130.
    StartRoutine(LevelEndFlow::AnimateTextCount(kCountTime, _enemyKillReward, 2 * k, 0, false));
    StartRoutine(
        LevelEndFlow::AnimateTextCount(kCountTime, _levelCompleteReward, 2 * l, kills ? 0.65f : 0, false));
    StartRoutine(
        LevelEndFlow::AnimateTextCount(kCountTime, textTotalReward, 2 * (k + l), kills ? 1.3f : 0.65f, true));
    LevelEndFlow::ShowDoubleCoinClaimed(buttonDoubleCoin.get(), objectDoubleCoinClaimed.get(), true);
}

// True means an ad has taken over and the caller must stop; false means it goes on at once.
bool LevelCompleteView::ShowInterstitialAd(WatchResonInterstitial watchResonInterstitial) {
    if (isAdShown) return false;
    // Set before the ad is requested, so the repeated press gets false above and cannot ask for
    // another. It stays set when no ad could be shown, so a later Home press after Next does not
    // try again either.
    isAdShown = true;
    // Once the ad is over the same button is pressed again, and this time goes on.
    auto pressAgain = [self = platform::Ref<LevelCompleteView>(this), watchResonInterstitial] {
        if (!self) return;
        if (watchResonInterstitial == WatchResonInterstitial::LevelSuccessNext)
            self->OnNextButtonClick();
        else if (watchResonInterstitial == WatchResonInterstitial::LevelSuccessHome)
            self->OnHomeButtonClick();
    };
    return AdManager::Instance && AdManager::Instance->ShowInterstitialAd(watchResonInterstitial, pressAgain);
}

void LevelCompleteView::OnNextButtonClick() {
    // Comes before the ad, so no interstitial is shown when there is no next level to go to.
    if (DataManager::_instance && DataManager::_instance->IsAllLevelCompleted()) {
        LevelEndFlow::ShowMessage(Constants::MSG_ALL_LEVEL_COMPLETE, 2.5f);
        return;
    }
    if (ShowInterstitialAd(WatchResonInterstitial::LevelSuccessNext)) return;
    if (!LevelEndFlow::HasEnergy()) {
        LevelEndFlow::ShowNoEnergyView();
        return;
    }
    StartNextLevel();
}

// Going on into a defence level always asks how many allies come along; then, in the first zone
// from its fourth level, the weapon recommendation; going on from the last of them starts the level.
void LevelCompleteView::StartNextLevel() {
    NpcComfirmationView::ShowBeforeStart(true, [self = platform::Ref<LevelCompleteView>(this)] {
        // The view may have been destroyed or disabled while the questions were open; then no
        // level is started.
        if (self && self->isActiveAndEnabled())
            self->StartRoutine(LevelEndFlow::WaitAndStartGame(platform::Ref<BaseView>(self.get()), 1));
    });
}

// Also the back button's action, so going back can bring the interstitial too.
void LevelCompleteView::OnHomeButtonClick() {
    if (ShowInterstitialAd(WatchResonInterstitial::LevelSuccessHome)) return;
    Hide();
    LevelEndFlow::LoadMainScene();
}

// The shop opens over the view, on its guns.
void LevelCompleteView::OnShopButtonClick() {
    if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->ShowView(ShopView::kWeaponsTab);
}
