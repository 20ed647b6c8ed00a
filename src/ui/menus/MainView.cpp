/*
 * Runs the home screen: each showing brings the play button's text, the shop dot, the feedback
 * entry and the background in line with the player record and the stored preferences. The button
 * handlers then open other views or call services such as ads, sharing and analytics. Progress
 * lives in DataManager's record rather than in this view, which itself remembers only the
 * background it last chose. Where a view or service cannot be found, a handler logs it, tells the
 * player or does nothing, and the menu stays up.
 */
#include "ui/menus/MainView.h"

#include <algorithm>
#include <chrono>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/ShareApp.h"
#include "services/SoundManager.h"
#include "session/GameManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/ClaimCoinView.h"
#include "ui/menus/FeedbackView.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/RateusView.h"
#include "ui/menus/SaveProblemNotice.h"
#include "ui/menus/SettingsView.h"
#include "ui/menus/ShopView.h"
#include "ui/menus/SpinWheelView.h"
#include "ui/menus/TopbarView.h"
#include "ui/menus/ZoneSelectionView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIManager.h"

namespace {

// Two lookups for two sets of views: this one asks GlobalUIManager, MenuView asks UIManager.
// Either can give null, so callers test the result.
template <class V> V* GlobalView() {
    return GlobalUIManager::Find<V>();
}
template <class V> V* MenuView() {
    return UIManager::Find<V>();
}
}  // namespace

void MainView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textLevelDetails", textLevelDetails);
    v("objectNotification", objectNotification);
    v("objectFeedbackParent", objectFeedbackParent);
    v("zoneSprites", zoneSprites);
    v("imageZone", imageZone);
    v("_dropDownZone", _dropDownZone);
    v("_DropdownLevel", _DropdownLevel);
    v("customLevelLoadObjects", customLevelLoadObjects);
    v("goStartButton", goStartButton);
    v("tutorials", tutorials);
}

// Keeps the shop dot current while the menu is enabled, since unlocking a weapon or buying ammo
// can change its answer. Each Add needs its matching Remove in OnDisable, or the events would go
// on calling a disabled view.
void MainView::OnEnable() {
    EventManager::onWeaponUnlock.Add(this, &MainView::CheckForShopNitification);
    EventManager::onWeaponAmmoBuy.Add(this, &MainView::CheckForShopNitification);
}

void MainView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void MainView::OnQuitButtonClick() {
    auto* question = GlobalView<ConfirmationView>();
    if (!question) {
        platform::Log::Error("MainView : no ConfirmationView to ask whether to quit");
        return;
    }
    // Show only poses the question; the game quits from the callback. GameManager is looked up
    // there, when the answer comes, not when the question opens.
    question->Show(
        kQuitQuestion,
        [] {
            if (GameManager::_instance) GameManager::_instance->QuitGame();
        },
        nullptr);
}

void MainView::OnDisable() {
    // Covers a view that is disabled without going through Hide: its stack entry captures this and
    // must not outlive the showing.
    BackButtonStack::Remove(this);
    EventManager::onWeaponUnlock.Remove(this, &MainView::CheckForShopNitification);
    EventManager::onWeaponAmmoBuy.Remove(this, &MainView::CheckForShopNitification);
}

void MainView::ShowView() {
    Show();
}

void MainView::Show() {
    // Availability follows the progress on every showing, so a fresh record already holds what its
    // first level reaches (the Pistol on sale, the free Health Kit owned) before any win.
    if (DataManager* data = DataManager::_instance) {
        data->CheckForWeaponUnlock();
        data->CheckForExtraWeaponUnlock();
    }
    SetDevelopmentControls();
    SetPlayButtonLevelText();
    // After the unlock checks above, so that the dot counts weapons that have only now become
    // available.
    CheckForShopNitification();
    CheckForFeedbackParentShow();
    BaseView::Show();
    // Before the rating prompt can open over the view, so Escape closes the prompt first.
    BackButtonStack::Push(this, [this] { OnQuitButtonClick(); });
    if (auto* topbar = GlobalView<TopbarView>()) topbar->Show();
    // Before CheckForRateusPopupShow, which holds the prompt back while a tutorial is running.
    TutorialManager::Start(tutorials);
    SetZoneBgImage();
    CheckForRateusPopupShow();
    SaveProblemNotice::TellOnce();
    if (auto* events = platform::EventSystem::Current(); events && goStartButton)
        events->SetSelectedGameObject(goStartButton.get());
}

void MainView::SetDevelopmentControls() {
    const bool development = !Constants::isProductionBuild;
    if (development && DataManager::_instance) {
        FillDevelopmentOptions();
        const PlayerData& record = DataManager::_instance->playerData;
        // Set without notifying, because mirroring the record is not a choice by the user and must
        // not set off the dropdowns' change handlers.
        if (_dropDownZone) _dropDownZone->SetValueWithoutNotify(record.zone);
        if (_DropdownLevel) _DropdownLevel->SetValueWithoutNotify(record.level);
    }
    // Runs in both kinds of build: a production build has to switch these objects off, not merely
    // leave them unfilled.
    for (auto& container : customLevelLoadObjects)
        if (container) container->SetActive(development);
}

// Needs DataManager::_instance to exist, which SetDevelopmentControls has checked. Options are
// added only to an empty dropdown, so showing the menu again does not double them.
void MainView::FillDevelopmentOptions() {
    const DataManager& data = *DataManager::_instance;
    if (_dropDownZone && _dropDownZone->options.empty()) {
        std::vector<std::string> zones;
        for (const auto& zone : data.levelData->_zoneDataConfigs) zones.push_back(zone.zoneName);
        _dropDownZone->AddOptions(zones);
    }
    if (_DropdownLevel && _DropdownLevel->options.empty()) {
        std::vector<std::string> levels;
        // Labels count from 1 but the dropdown's value is an index from 0: "Level 1" stands for
        // record level 0. The one list serves every zone, so SetCustomLevelData clamps a choice
        // the selected zone does not have.
        for (int i = 1; i <= data.levelData->MostLevels(); ++i)
            levels.push_back("Level " + std::to_string(i));
        _DropdownLevel->AddOptions(levels);
    }
}

void MainView::SetPlayButtonLevelText() {
    if (!textLevelDetails || !DataManager::_instance) return;
    const DataManager& data = *DataManager::_instance;
    // With every level won the record stays one past the last zone's last level: show 20/20, not 21/20.
    const int levels = data.CurrentZoneLevelCount();
    // The record counts levels from 0, so level 4 in a zone of 20 shows as 5/20.
    const int shownLevel = std::min(data.playerData.level + 1, levels);
    textLevelDetails->text =
        data.CurrentZone().zoneName + " : " + std::to_string(shownLevel) + "/" + std::to_string(levels);
}

void MainView::CheckForShopNitification() {
    if (!objectNotification || !DataManager::_instance) return;
    const DataManager& data = *DataManager::_instance;
    // Availability and low ammo are each asked with both flag values; one yes among the four
    // answers lights the dot.
    const bool somethingNew = data.IsAnyWeaponAvailable(true) || data.IsAnyWeaponAvailable(false);
    const bool runningLow = data.IsAnyWeaponAmmoLow(true) || data.IsAnyWeaponAmmoLow(false);
    objectNotification->SetActive(somethingNew || runningLow);
}

bool MainView::IsFeedbackDue(const std::string& storedTime, platform::DateTime now) {
    if (storedTime.empty()) return true;
    const auto sent = platform::DateTimeBinary::FromText(storedTime);
    if (!sent) {
        // Treated as never sent: the worst outcome is one survey offered too early.
        platform::Log::Error("MainView : FeedbackTime \"", storedTime,
                             "\" is not a stored date-time; showing feedback");
        return true;
    }
    // Only whole days count and the limit itself is not enough: 30 days and 23 hours floor to 30
    // and are not due, 31 days are. A stored time in the future gives a negative count and is not
    // due either.
    const auto days = std::chrono::floor<std::chrono::days>(now - *sent).count();
    return days > kFeedbackDays;
}

void MainView::CheckForFeedbackParentShow() {
    const std::string stored = platform::PlayerPrefs::GetString(kFeedbackTimeKey, "");
    ToggleFeedbackParent(IsFeedbackDue(stored, platform::WallClock::LocalNow()));
}

void MainView::ToggleFeedbackParent(bool show) {
    if (objectFeedbackParent) objectFeedbackParent->SetActive(show);
}

void MainView::SetRandomBgImage() {
    // The loop below draws until the name differs from the one shown, so without a different entry
    // it would never end. The number of entries does not prove that: two equal names, already
    // shown, offer no change.
    const bool anotherExists = std::any_of(zoneSprites.begin(), zoneSprites.end(),
                                           [this](const std::string& s) { return s != shownZoneSprite_; });
    if (!anotherExists) {
        platform::Log::Warn("MainView : zoneSprites needs two different pictures");
        if (!zoneSprites.empty()) ShowBackground(zoneSprites.front());
        return;
    }
    // Used as the upper bound of the draw; the indexing relies on Range leaving that bound out.
    const int count = static_cast<int>(zoneSprites.size());
    std::string picked = shownZoneSprite_;
    while (picked == shownZoneSprite_) picked = zoneSprites[platform::Random::Range(0, count)];
    ShowBackground(picked);
}

void MainView::SetZoneBgImage() {
    if (zoneSprites.empty()) {
        platform::Log::Warn("MainView : zoneSprites names no background picture");
        return;
    }
    const int zone = DataManager::_instance ? DataManager::_instance->playerData.zone : 0;
    const int last = static_cast<int>(zoneSprites.size()) - 1;
    // The clamp keeps the index inside the list: with 4 pictures, zone 6 shows the last one, index
    // 3. Without a DataManager the first picture is used.
    ShowBackground(zoneSprites[std::clamp(zone, 0, last)]);
}

void MainView::ShowBackground(const std::string& name) {
    // Remembered even when there is no imageZone to show it on, so SetRandomBgImage still knows
    // which name to avoid.
    shownZoneSprite_ = name;
    if (!imageZone) return;
    platform::Transform* holder = imageZone->transform();
    // Only children named in zoneSprites are switched; other children of the holder keep their
    // state. A name without a child is skipped.
    for (const auto& entry : zoneSprites)
        if (platform::Transform* picture = holder->Find(entry))
            picture->gameObject()->SetActive(entry == name);
}

void MainView::CheckForRateusPopupShow() {
    // Without the level table the player's progress cannot be counted, so the offer waits.
    if (!DataManager::_instance || !DataManager::_instance->levelData) return;
    const PlayerData& record = DataManager::_instance->playerData;
    // Levels won across all zones: with 20 levels before the record's zone and record level 3,
    // progress is 23.
    const int progress = DataManager::_instance->levelData->LevelsBefore(record.zone) + record.level;
    const int offerAt = platform::PlayerPrefs::GetInt(RateusView::kLevelShowKey, RateusView::kFirstLevelShow);
    // The prompt needs an exact match, not "at least": at progress 23 an offer set for 22 no
    // longer opens. The same preference also holds kRated, which ends the offers.
    if (offerAt == RateusView::kRated || progress != offerAt) return;
    // A running tutorial has the player's attention; the prompt waits for a later showing.
    if (TutorialManager::Running()) return;
    if (auto* rateus = GlobalView<RateusView>()) rateus->Show();
}

void MainView::ShowMessage(const std::string& text, float seconds) {
    if (auto* popup = GlobalView<MessagePopupView>())
        popup->ShowView(text, seconds);
    else
        platform::Log::Warn("MainView : no MessagePopupView for \"", text, "\"");
}

void MainView::OnStartButtonClick() {
    // With every level won there is nothing left to start, so the player gets a message and the
    // menu stays open.
    if (DataManager::_instance && DataManager::_instance->IsAllLevelCompleted()) {
        ShowMessage(Constants::MSG_ALL_LEVEL_COMPLETE, 2.5f);
        return;
    }
    auto* levels = MenuView<LevelSelectionView>();
    if (!levels) {
        platform::Log::Error("MainView : no LevelSelectionView in this scene");
        return;
    }
    // Reached only once the view is found; hiding the menu before that test could leave the player
    // with no screen.
    levels->Show();
    Hide();
}

void MainView::OnZoneScreenButtonClick() {
    auto* zones = MenuView<ZoneSelectionView>();
    if (!zones) {
        platform::Log::Error("MainView : no ZoneSelectionView in this scene");
        return;
    }
    Hide();
    zones->Show();
}

void MainView::OnAdButtonClick() {
    // The coins only while the menu is still up when the ad is over.
    auto giveCoins = [self = platform::Ref<MainView>(this)] {
        if (self && self->IsActive()) self->GiveAdFreeCoins();
    };
    // A missing manager and a refused ad are treated alike and bring up the message. The click is
    // reported to analytics in either case.
    const bool shown = AdManager::Instance && AdManager::Instance->ShowAd(WatchReson::FreeCoin, giveCoins);
    if (!shown) ShowMessage(Constants::MSG_AD_NOT_AVAILABLE, 1);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->AdForFreeCoinClick();
}

void MainView::GiveAdFreeCoins() {
    if (!DataManager::_instance) return;
    // No coin event: the claim view counts the top bar up when the player takes the coins.
    DataManager::_instance->AddCoins(kAdFreeCoins, false);
    // The coins are already in the record here, so a missing claim view costs the player only the
    // display.
    if (auto* claim = GlobalView<ClaimCoinView>())
        claim->Show(kAdFreeCoins, Constants::MSG_CONGRATULATION, Constants::MSG_AD_REWARD);
}

void MainView::OnRestArea() {
    // Tested before the music stops, so a menu that cannot leave for the rest area keeps its
    // music.
    if (!GameManager::_instance) return;
    if (SoundManager::Instance) SoundManager::Instance->StopMusic();
    GameManager::_instance->LoadRestAreaScene(RestAreaVisitReason::Roam);
}

// Both open the shop on its guns.
void MainView::OnWeaponButtonClcik() {
    if (auto* shop = GlobalView<ShopView>()) shop->ShowView(ShopView::kWeaponsTab);
}
void MainView::OnShopButtonClcik() {
    if (auto* shop = GlobalView<ShopView>()) shop->ShowView(ShopView::kWeaponsTab);
}

void MainView::OnSettingButtonClick() {
    if (auto* settings = GlobalView<SettingsView>())
        settings->Show();
    else
        platform::Log::Error("MainView : no SettingsView to open");
}

void MainView::OnFeedback() {
    if (auto* survey = MenuView<FeedbackView>())
        survey->Show();
    else
        platform::Log::Error("MainView : no FeedbackView in this scene");
}

// Sharing arrives with later work; its button stays hidden in the template until then.
void MainView::OnShareButtonClick() {
    if (!ShareApp::Instance) {
        platform::Log::Error("MainView : no ShareApp to share with");
    } else if (const std::string told = ShareApp::Instance->Share(); !told.empty()) {
        // Share returns the text to tell the player; an empty one means there is nothing to show.
        // The click is counted below whatever came of it.
        ShowMessage(told, kShareMessageSeconds);
    }
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ShareClick();
}

void MainView::OnSpinWheelButtonClick() {
    if (auto* wheel = GlobalView<SpinWheelView>())
        wheel->Show();
    else
        platform::Log::Error("MainView : no SpinWheelView to open");
    // Counts the press, even when no wheel could be opened.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->SpinWheelClick();
}

// Overwrites the player's real progress with the dropdown choice and saves it at once. Only the
// play button's text is refreshed here; the background and the rest follow on the next showing.
void MainView::SetCustomLevelData() {
    if (!DataManager::_instance || !_dropDownZone || !_DropdownLevel) return;
    DataManager& data = *DataManager::_instance;
    // The inner max keeps the upper bound from dropping to -1 when there are no zones, since
    // std::clamp requires a low bound no greater than the high one.
    data.playerData.zone = std::clamp(_dropDownZone->value, 0, std::max(0, data.ZoneCount() - 1));
    // The zone must be set first, because the limit is the level count of the newly chosen zone:
    // "Level 20" (index 19) in a zone of 15 levels becomes index 14.
    data.playerData.level = std::clamp(_DropdownLevel->value, 0,
                                       std::max(0, data.levelData->LevelCount(data.playerData.zone) - 1));
    data.SavePlayerData();
    SetPlayButtonLevelText();
}
