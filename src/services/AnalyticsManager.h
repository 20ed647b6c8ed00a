#pragma once
// The one place game events are reported from. Every operation sends the same fact to both analytics
// services: a named event with parameters to the event log, and a design or progression event to the
// game-analytics service.
#include <string>

#include "core/GameEnums.h"
#include "platform/core/Component.h"

class AnalyticsManager : public platform::Component {
    ZINTRA_COMPONENT(AnalyticsManager)
public:
    static AnalyticsManager* Instance;

    void Awake() override;
    void OnDestroy() override;

    void InternetAccessEvent(bool isConnected);
    // Zone and level numbers are one-based.
    void LevelStart(int zoneNo, int levelNo);
    void LevelFail(int zoneNo, int levelNo);
    void LevelSuccess(int zoneNo, int levelNo);
    void Tutorial(TutorialName tutorialName);
    void WeaponUnlock(const std::string& weaponName);
    void WeaponAmmoBought(const std::string& weaponName);
    void AdForFreeCoinClick();
    void AdForFreeCoinSuccess();
    void AdForDoubleCoinClick();
    void AdForDoubleCoinSuccess();
    void AdForFreeEnergyClick();
    void AdForFreeEnergySuccess();
    void InterstitialAdAttempt();
    void InterstitialAdSuccess();
    void ReviveClick(ReviveUsing reviveUsing);
    void ReviveSuccess(ReviveUsing reviveUsing);
    // The type is named from the global scope: inside the class the bare name is this operation.
    void PauseAction(::PauseAction pauseAction);
    void RestAreaEntry(RestAreaVisitReason reason);
    void RestAreaOrderFoodForEnergy(const std::string& foodName);
    void RestAreaSit();
    void RestAreaSitAndOrderFood(const std::string& foodName);
    void RestAreaShootingRange();
    void RestAreaShootingRangeGunPick(const std::string& gunName);
    void ShareClick();
    void SpinWheelClick();
    void EnterHouseModel(const std::string& houseName);
    void ExitHouseModel(const std::string& houseName);
    void VideoTutorialShowed(const std::string& enemyName);

    // Waits until every event reported so far is on disk (scene changes, exit).
    static bool Flush();
};
