/*
 * Turns each game event into two records: a named event with typed parameters for the event log,
 * and a colon-separated path or a progression event for the game-analytics service. Plain events
 * go through Simple and level events through Level, while events with a parameter build both forms
 * themselves. Awake must run before events are reported, since it initialises the game-analytics
 * service. The methods keep no state of their own, so one call never affects the next.
 */
#include "services/AnalyticsManager.h"

#include "platform/core/SingletonInstance.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/EventLogService.h"
#include "platform/services/GameAnalyticsService.h"

using platform::EventLogService;
using platform::GameAnalyticsService;
using platform::ProgressionStatus;

// Null before Awake and after release, so callers such as the ad manager test it before reporting.
AnalyticsManager* AnalyticsManager::Instance = nullptr;

namespace {

void Design(const std::string& eventId) {
    GameAnalyticsService::NewDesignEvent(eventId);
}

// The event log gets the numbers as integers and the progression event gets them as text: zone 1,
// level 3 is logged as ZoneNo 1 and LevelNo 3, and sent as "1" and "3". Nothing is checked or
// shifted here, so callers pass one-based numbers.
void Level(const char* eventName, ProgressionStatus status, int zoneNo, int levelNo) {
    EventLogService::LogEvent(eventName, {{"ZoneNo", zoneNo}, {"LevelNo", levelNo}});
    GameAnalyticsService::NewProgressionEvent(status, std::to_string(zoneNo), std::to_string(levelNo));
}

// An event with no parameters and its design path.
void Simple(const char* eventName, const std::string& designPath) {
    EventLogService::LogEvent(eventName);
    Design(designPath);
}

}  // namespace

void AnalyticsManager::Awake() {
    platform::ClaimInstance(Instance, this);
    // This runs whatever the claim above resulted in.
    GameAnalyticsService::Initialize();
}

void AnalyticsManager::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

// Static, so it can be called during a scene change or exit when no manager exists. The result is
// the shared writer's own answer.
bool AnalyticsManager::Flush() {
    return platform::AnalyticsWriter::FlushShared();
}

void AnalyticsManager::InternetAccessEvent(bool isConnected) {
    const char* access = isConnected ? "yes" : "no";
    EventLogService::LogEvent("Internet", {{"Access", access}});
    // The first literal is wrapped in std::string because two C strings cannot be joined with +. A
    // connected device gives "Internet:Access:yes".
    Design(std::string("Internet:Access:") + access);
}

void AnalyticsManager::LevelStart(int zoneNo, int levelNo) {
    Level("LevelStart", ProgressionStatus::Start, zoneNo, levelNo);
}
void AnalyticsManager::LevelFail(int zoneNo, int levelNo) {
    Level("LevelFail", ProgressionStatus::Fail, zoneNo, levelNo);
}
void AnalyticsManager::LevelSuccess(int zoneNo, int levelNo) {
    Level("LevelSuccess", ProgressionStatus::Complete, zoneNo, levelNo);
}

void AnalyticsManager::Tutorial(TutorialName tutorialName) {
    // Held as a std::string so that + can join it to the literal below. The enum's name becomes
    // part of the reported path, so renaming an enumerator splits its statistics into an old and a
    // new series.
    const std::string name = EnumName(tutorialName);
    EventLogService::LogEvent("Tutorial", {{"TutorialName", name}});
    Design("Tutorial:" + name);
}

void AnalyticsManager::WeaponUnlock(const std::string& weaponName) {
    EventLogService::LogEvent("WeaponUnlock", {{"WeaponName", weaponName}});
    // The name goes into the path unchanged. A colon separates the parts of a path, so a weapon
    // name containing one would add an extra level.
    Design("WeaponUnlock:" + weaponName);
}

void AnalyticsManager::WeaponAmmoBought(const std::string& weaponName) {
    EventLogService::LogEvent("WeaponAmmoBought", {{"WeaponName", weaponName}});
    Design("WeaponAmmoBought:" + weaponName);
}

void AnalyticsManager::AdForFreeCoinClick() {
    Simple("AdForFreeCoinClick", "RewardedAd:FreeCoin:Click");
}
// The ad manager calls the success reports after the requester's continuation has run, so a reward
// is handed out before it is counted.
void AnalyticsManager::AdForFreeCoinSuccess() {
    Simple("AdForFreeCoinSuccess", "RewardedAd:FreeCoin:Success");
}
void AnalyticsManager::AdForDoubleCoinClick() {
    Simple("AdForDoubleCoinClick", "RewardedAd:DoubleCoin:Click");
}
void AnalyticsManager::AdForDoubleCoinSuccess() {
    Simple("AdForDoubleCoinSuccess", "RewardedAd:DoubleCoin:Success");
}
void AnalyticsManager::AdForFreeEnergyClick() {
    Simple("AdForFreeEnergyClick", "RewardedAd:FreeEnergy:Click");
}
void AnalyticsManager::AdForFreeEnergySuccess() {
    Simple("AdForFreeEnergySuccess", "RewardedAd:FreeEnergy:Success");
}
// Sent before a network is picked, so it also counts attempts where no interstitial was ready.
// Comparing it with the success event shows how many were watched.
void AnalyticsManager::InterstitialAdAttempt() {
    Simple("InterstitialAdAttempt", "InterstitialAd:Attempt");
}
void AnalyticsManager::InterstitialAdSuccess() {
    Simple("InterstitialAdSuccess", "InterstitialAd:Success");
}

void AnalyticsManager::ReviveClick(ReviveUsing reviveUsing) {
    const std::string name = EnumName(reviveUsing);
    EventLogService::LogEvent("ReviveClick", {{"ReviveUsing", name}});
    // The means of revival sits in the middle of the path, so the click and success of one means
    // share a parent: reviving by ad gives "Revive:Ad:Click" and "Revive:Ad:Success".
    Design("Revive:" + name + ":Click");
}

void AnalyticsManager::ReviveSuccess(ReviveUsing reviveUsing) {
    const std::string name = EnumName(reviveUsing);
    EventLogService::LogEvent("ReviveSuccess", {{"ReviveUsing", name}});
    Design("Revive:" + name + ":Success");
}

void AnalyticsManager::PauseAction(::PauseAction pauseAction) {
    const std::string name = EnumName(pauseAction);
    EventLogService::LogEvent("PauseAction", {{"ActionName", name}});
    Design("PauseAction:" + name);
}

void AnalyticsManager::RestAreaEntry(RestAreaVisitReason reason) {
    const std::string name = EnumName(reason);
    EventLogService::LogEvent("RestAreaEntry", {{"Reason", name}});
    Design("RestAreaEntry:" + name);
}

// Shares the "RestAreaOrderFood" parent with the order made while sitting; the next part, "Energy"
// here and "Roam" there, tells the two apart. The event log uses two separate event names instead.
void AnalyticsManager::RestAreaOrderFoodForEnergy(const std::string& foodName) {
    EventLogService::LogEvent("RestAreaOrderFoodForEnergy", {{"Food", foodName}});
    Design("RestAreaOrderFood:Energy:" + foodName);
}

void AnalyticsManager::RestAreaSit() {
    Simple("RestAreaSit", "RestAreaAction:Sit");
}

void AnalyticsManager::RestAreaSitAndOrderFood(const std::string& foodName) {
    EventLogService::LogEvent("RestAreaSitAndOrderFood", {{"Food", foodName}});
    Design("RestAreaOrderFood:Roam:" + foodName);
}

void AnalyticsManager::RestAreaShootingRange() {
    Simple("RestAreaShootingRange", "RestAreaAction:ShootingRange");
}

void AnalyticsManager::RestAreaShootingRangeGunPick(const std::string& gunName) {
    EventLogService::LogEvent("RestAreaShootingRangeGunPick", {{"Gun", gunName}});
    Design("RestAreaAction:ShootingRangeGunPick:" + gunName);
}

void AnalyticsManager::ShareClick() {
    Simple("ShareClick", "ShareClick");
}
void AnalyticsManager::SpinWheelClick() {
    Simple("SpinWheelClick", "SpinWheelClick");
}

// Entering and leaving log the same event name, and the parameter key, "Enter" or "Exit", carries
// the difference. A query on the event name alone counts both.
void AnalyticsManager::EnterHouseModel(const std::string& houseName) {
    EventLogService::LogEvent("HouseModel", {{"Enter", houseName}});
    Design("HouseModel:Enter:" + houseName);
}

void AnalyticsManager::ExitHouseModel(const std::string& houseName) {
    EventLogService::LogEvent("HouseModel", {{"Exit", houseName}});
    Design("HouseModel:Exit:" + houseName);
}

void AnalyticsManager::VideoTutorialShowed(const std::string& enemyName) {
    EventLogService::LogEvent("VideoTutorialShowed", {{"Enemy", enemyName}});
    Design("VideoTutorialShowed:Enemy:" + enemyName);
}
