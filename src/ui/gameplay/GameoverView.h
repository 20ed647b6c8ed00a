#pragma once
// Closes a lost level: shows the kill reward, offers double coins for an ad, and leads to a retry
// or home. Every second game-over of a run may bring an interstitial.
#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class GameoverView : public BaseView {
    ZINTRA_COMPONENT(GameoverView)
public:
    static constexpr float kCountTime = 0.65f;
    // Game-overs shown since the application started (not stored).
    static inline int ShowCount = 0;

    platform::Ref<platform::Text> textLevelDetails;
    platform::Ref<platform::Text> _enemyKillReward;
    platform::Ref<platform::Text> textTotalReward;
    platform::Ref<platform::GameObject> objectNotification;
    platform::Ref<platform::GameObject> buttonDoubleCoin;
    // Takes the button's place once the doubled coins are paid.
    platform::Ref<platform::GameObject> objectDoubleCoinClaimed;

    int enemyKillReward = 0;
    bool isAdShown = false;
    // The ad's reward is paid once per showing, however often the ad network reports it.
    bool isDoubleRewardGiven = false;

    void ShowView(int killReward);
    void GiveDoubleReward();
    bool ShowInterstitialAd(WatchResonInterstitial watchResonInterstitial);

    void OnDoubleCoinButtonClick();
    void OnRetryButtonClick();
    void OnShopButtonClick();
    void HomeButtonClick();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void EventManagerOnShopChange();
    void StartNextLevel();
};
