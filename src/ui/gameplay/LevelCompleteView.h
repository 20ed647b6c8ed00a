#pragma once
// Closes a won level: counts the kill and level rewards up, offers double coins for an ad, and
// leads to the next level or home (an interstitial may come first, once per showing).
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

class LevelCompleteView : public BaseView {
    ZINTRA_COMPONENT(LevelCompleteView)
public:
    static constexpr float kCountTime = 0.65f;

    platform::Ref<platform::Text> textLevelDetails;
    platform::Ref<platform::Text> _enemyKillReward;
    platform::Ref<platform::Text> _levelCompleteReward;
    platform::Ref<platform::Text> textTotalReward;
    platform::Ref<platform::GameObject> objectNotification;
    platform::Ref<platform::GameObject> buttonDoubleCoin;
    // Takes the button's place once the doubled coins are paid.
    platform::Ref<platform::GameObject> objectDoubleCoinClaimed;
    // Tutorials started when the view shows.
    std::vector<platform::Ref<platform::GameObject>> listTutorial;

    int enemyKillReward = 0;
    int levelCompleteReward = 0;
    bool isAdShown = false;
    // The ad's reward is paid once per showing, however often the ad network reports it.
    bool isDoubleRewardGiven = false;

    void ShowView(int killReward, int levelReward);
    void GiveDoubleReward();
    bool ShowInterstitialAd(WatchResonInterstitial watchResonInterstitial);

    void OnDoubleCoinButtonClick();
    void OnNextButtonClick();
    void OnShopButtonClick();
    void OnHomeButtonClick();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void EventManagerOnShopChange();
    void StartNextLevel();
};
