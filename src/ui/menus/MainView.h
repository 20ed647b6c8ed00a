#pragma once
// The home screen of the main menu: the next zone and level on the play button, the way to the
// level selection and the zone overview, the free-coin ad, the shop dot and the rating prompt.
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/core/WallClock.h"
#include "ui/views/BaseView.h"

class MainView : public BaseView {
    ZINTRA_COMPONENT(MainView)
public:
    static constexpr const char* kFeedbackTimeKey = "FeedbackTime";
    static constexpr int kFeedbackDays = 30;
    static constexpr int kAdFreeCoins = 100;
    static constexpr const char* kQuitQuestion = "Quit the game?";
    static constexpr float kShareMessageSeconds = 4;  // long enough to read the picture's folder

    platform::Ref<platform::Text> textLevelDetails;
    platform::Ref<platform::GameObject> objectNotification;
    platform::Ref<platform::GameObject> objectFeedbackParent;
    // Names of the background pictures, one per zone in zone order: each is a child of imageZone's
    // object, shown one at a time.
    std::vector<std::string> zoneSprites;
    platform::Ref<platform::Image> imageZone;
    // Development only: jump to any zone and level.
    platform::Ref<platform::Dropdown> _dropDownZone;
    platform::Ref<platform::Dropdown> _DropdownLevel;
    std::vector<platform::Ref<platform::GameObject>> customLevelLoadObjects;
    // Selected for keyboard and controller when the view shows.
    platform::Ref<platform::GameObject> goStartButton;
    // Tutorials started when the view shows (the first that may start).
    std::vector<platform::Ref<platform::GameObject>> tutorials;

    void ShowView();
    void Show() override;
    // Called by the ad manager when a free-coin ad was watched while this view is active.
    void GiveAdFreeCoins();
    void ToggleFeedbackParent(bool show);

    void SetPlayButtonLevelText();
    void CheckForShopNitification();
    void CheckForFeedbackParentShow();
    void SetRandomBgImage();
    // The picture of the record's zone (the last one past the list), so the menu looks like the
    // place the next level is played in.
    void SetZoneBgImage();
    void CheckForRateusPopupShow();
    void SetCustomLevelData();
    // The feedback rule on its own: shown when never sent, unreadable, or more than 30 whole days ago.
    static bool IsFeedbackDue(const std::string& storedTime, platform::DateTime now);
    // The background picture on screen ("" before the first pick).
    const std::string& shownZoneSprite() const { return shownZoneSprite_; }

    void OnStartButtonClick();
    void OnWeaponButtonClcik();
    void OnShopButtonClcik();
    void OnSettingButtonClick();
    void OnAdButtonClick();
    void OnZoneScreenButtonClick();
    void OnRestArea();
    void OnShareButtonClick();
    void OnFeedback();
    void OnSpinWheelButtonClick();
    // The corner's quit button, and Escape on the home screen: asks, then saves and leaves.
    void OnQuitButtonClick();
    void Hide() override;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDevelopmentControls();
    void FillDevelopmentOptions();
    void ShowBackground(const std::string& name);
    static void ShowMessage(const std::string& text, float seconds);

    std::string shownZoneSprite_;
};
