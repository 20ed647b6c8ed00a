#pragma once
// The popup before a level in the first zone from its fourth level on: a gun that has reached the
// shop, guns short of ammunition, guns to take along, or a hint at the spin wheel or the rest
// area; the shop or straight on into the level.
#include <functional>
#include <vector>

#include "core/PlayerExtraWeaponData.h"
#include "core/PlayerWeaponData.h"
#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class WeaponLowAmmoItem;

class WeaponRecommendationView : public BaseView {
    ZINTRA_COMPONENT(WeaponRecommendationView)
public:
    using Action = std::function<void()>;

    static constexpr const char* kTitleAk47 = "You have Unlocked the Ak-47";
    static constexpr const char* kTitlePrefix = "You have Unlocked the ";
    static constexpr const char* kTextNoContinue = "No | Continue";
    static constexpr const char* kTextContinue = "Continue";
    // The popup comes before levels of this zone from this level index on.
    static constexpr int kZone = 0;
    static constexpr int kFromLevel = 3;

    platform::Ref<platform::GameObject> objectWeaponUnlock;
    platform::Ref<platform::Image> imageWeaponUnlock;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::GameObject> objectLowAmmo;
    platform::TemplateRef prefebItem;
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::GameObject> objectWeaponRecommendation;
    // Two slots; each slot is the parent of its image.
    std::vector<platform::Ref<platform::Image>> imageWeaponRecommendation;
    std::vector<platform::Ref<platform::Text>> textWeaponName;
    platform::Ref<platform::GameObject> objectRecommendation;
    platform::Ref<platform::GameObject> objectSpinWheelRecommendation;
    platform::Ref<platform::GameObject> objectRestAreaRecommendation;
    platform::Ref<platform::GameObject> buttonShop;
    platform::Ref<platform::Text> textButtonNo;
    platform::Ref<platform::GameObject> objectWeaponUnlockButtonParent;
    platform::Ref<platform::GameObject> objectLowAmmoButtonParent;
    platform::Ref<platform::GameObject> objectButtonParent;
    // Layout: the distance between low-ammunition rows, and the gap between the sections, which
    // are stacked in the panel in the order above, only the shown ones.
    float itemSpacing = 150;
    float sectionSpacing = 16;

    Action action;
    std::vector<PlayerWeaponData*> listUnlockedWeapons;
    std::vector<PlayerExtraWeaponData*> listUnlockedExtraWeapons;
    std::vector<platform::Ref<WeaponLowAmmoItem>> listItems;
    bool isAnyWeaponLocked = false;
    bool isAnyWeaponAmmoLow = false;

    // Whether the level about to be played (the player record's current one) asks first.
    static bool IsRecommendationLevel(int zone, int level);
    // Runs `start` once the player has seen the popup when the record's current level asks for
    // it, at once otherwise (also when the popup is missing: the level must still start).
    static void ShowBeforeStart(Action start);

    void ShowView(Action continuation);
    // The shop on its weapons tab, over this popup, which stays open behind it.
    void OnYesButtonClick();
    // Closes the popup and goes on (starts the level).
    void OnNoButtonClick();
    void Hide() override;
    void OnDisable() override;

    void Fields(platform::FieldVisitor& v) override;

private:
    void ShowWeaponUnlock();
    void ShowLowAmmo();
    void ShowShopButton();
    void ShowSuggestions();
    void ShowHint();
    void ShowButtonGroup();
    void StackSections();
    void RebuildUnlockedLists();
    void DestroyRows();
    void PlaceRows();
    void SetSlot(std::size_t slot, const std::string& sprite, const std::string& name);
    void HideSlot(std::size_t slot);
    void SelectContinueButton();
};
