/*
 * Decides whether a popup comes before the level, fills it from the player's record and the weapon
 * tables, and runs the stored continuation when the player goes on. ShowView works in a fixed
 * order: ShowWeaponUnlock and ShowLowAmmo set the two flags isAnyWeaponLocked and
 * isAnyWeaponAmmoLow, and the shop button, suggestions, hint and button group are chosen from
 * them. StackSections and SelectContinueButton come last because they look at which objects those
 * steps left active. The continuation waits in `action` until OnNoButtonClick takes it or Hide
 * drops it.
 */
#include "ui/gameplay/WeaponRecommendationView.h"

#include <string>

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "ui/gameplay/WeaponLowAmmoItem.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

namespace {
// The references may be left empty; such a part is skipped and the rest of the popup still works.
void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void WeaponRecommendationView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("objectWeaponUnlock", objectWeaponUnlock);
    v("imageWeaponUnlock", imageWeaponUnlock);
    v("textTitle", textTitle);
    v("objectLowAmmo", objectLowAmmo);
    v("prefebItem", prefebItem);
    v("content", content);
    v("objectWeaponRecommendation", objectWeaponRecommendation);
    v("imageWeaponRecommendation", imageWeaponRecommendation);
    v("textWeaponName", textWeaponName);
    v("objectRecommendation", objectRecommendation);
    v("objectSpinWheelRecommendation", objectSpinWheelRecommendation);
    v("objectRestAreaRecommendation", objectRestAreaRecommendation);
    v("buttonShop", buttonShop);
    v("textButtonNo", textButtonNo);
    v("objectWeaponUnlockButtonParent", objectWeaponUnlockButtonParent);
    v("objectLowAmmoButtonParent", objectLowAmmoButtonParent);
    v("objectButtonParent", objectButtonParent);
    v("itemSpacing", itemSpacing);
    v("sectionSpacing", sectionSpacing);
}

// Both values count from zero: zone 0 with level 3 gives true, zone 0 with level 2 and zone 1 with
// level 3 give false.
bool WeaponRecommendationView::IsRecommendationLevel(int zone, int level) {
    return zone == kZone && level >= kFromLevel;
}

void WeaponRecommendationView::ShowBeforeStart(Action start) {
    const DataManager* data = DataManager::_instance;
    // Without a player record there is nothing to judge the level by, so the level starts as if no
    // popup were due.
    if (!data || !IsRecommendationLevel(data->playerData.zone, data->playerData.level)) {
        if (start) start();
        return;
    }
    auto* view = GlobalUIManager::Find<WeaponRecommendationView>();
    if (!view) {
        platform::Log::Warn("WeaponRecommendationView : no view to show before the level; it starts at once");
        if (start) start();
        return;
    }
    // From here the level waits: `start` runs only through OnNoButtonClick, and closing the popup
    // with Hide discards it.
    view->ShowView(std::move(start));
}

void WeaponRecommendationView::ShowView(Action continuation) {
    // Stored before the check for data below, so the continue button has its continuation even
    // when the sections cannot be filled.
    action = std::move(continuation);
    BaseView::Show();
    // Escape closes the popup like any other and leaves the level unstarted; the shop over it
    // closes first.
    BackButtonStack::Push(this, [this] { Hide(); });
    if (!DataManager::_instance || !DataManager::_instance->gameData) {
        platform::Log::Error("WeaponRecommendationView : no player record or weapon tables to show");
        return;
    }
    ShowWeaponUnlock();
    ShowLowAmmo();
    ShowShopButton();
    ShowSuggestions();
    ShowHint();
    ShowButtonGroup();
    StackSections();
    SelectContinueButton();
}

void WeaponRecommendationView::Hide() {
    BackButtonStack::Remove(this);
    // Closing without the continue button must not start the level later, so the continuation is
    // dropped here.
    action = nullptr;
    BaseView::Hide();
}

void WeaponRecommendationView::OnDisable() {
    // The stack's callback captures this view, so it is also taken off when the object is switched
    // off without Hide.
    BackButtonStack::Remove(this);
}

void WeaponRecommendationView::OnYesButtonClick() {
    auto* shop = GlobalUIManager::Find<ShopView>();
    if (!shop) {
        platform::Log::Warn("WeaponRecommendationView : no ShopView to open; the popup stays");
        return;
    }
    // `action` is left alone, so the continue button can still start the level after the visit to
    // the shop.
    shop->ShowView(ShopView::kWeaponsTab);
}

void WeaponRecommendationView::OnNoButtonClick() {
    // Taken before hiding: the continuation runs once, however often the button is pressed while
    // the popup fades out.
    Action run = std::move(action);
    // Hide also clears `action`, which is why it was moved to a local first; a second press then
    // finds an empty continuation and runs nothing.
    Hide();
    if (run) run();
}

// The newest gun the player has reached in the shop but not bought yet.
void WeaponRecommendationView::ShowWeaponUnlock() {
    const DataManager& data = *DataManager::_instance;
    const auto& weapons = data.playerData.weapons;
    const PlayerWeaponData* found = nullptr;
    // Walks the record backwards and stops at the first match, so the last entry wins. With gun 1
    // owned, guns 2 and 3 available but not bought and gun 4 not yet available, gun 3 is found.
    for (auto it = weapons.rbegin(); it != weapons.rend() && !found; ++it)
        if (it->isAvailable && !it->isUnlocked) found = &*it;
    // Set before the early return, because the later steps read the flag whether or not a gun was
    // found.
    isAnyWeaponLocked = found != nullptr;
    SetShown(objectWeaponUnlock, isAnyWeaponLocked);
    if (!found) return;
    if (const WeaponDataConfig* config = data.Weapons().GetConfig(found->type))
        if (imageWeaponUnlock) imageWeaponUnlock->sprite = config->unlockedSprite;
    if (!textTitle) return;
    if (found->type == WeaponType::Ak47) {
        textTitle->text = kTitleAk47;
    } else {
        std::string title = kTitlePrefix;
        title += EnumName(found->type);
        textTitle->text = title;
    }
}

// Collects pointers to the owned entries, in record order. They point into the record's own
// vectors and would dangle if those grew or were replaced, so the lists are rebuilt before use
// instead of being kept from one showing to the next.
void WeaponRecommendationView::RebuildUnlockedLists() {
    PlayerData& record = DataManager::_instance->playerData;
    listUnlockedWeapons.clear();
    for (PlayerWeaponData& w : record.weapons)
        if (w.isUnlocked) listUnlockedWeapons.push_back(&w);
    listUnlockedExtraWeapons.clear();
    for (PlayerExtraWeaponData& e : record.extraWeapons)
        if (e.isUnlocked) listUnlockedExtraWeapons.push_back(&e);
}

// Removes the rows of the previous showing; without this, opening the popup again would add a
// second set beside the first.
void WeaponRecommendationView::DestroyRows() {
    for (auto& item : listItems)
        if (item) platform::Destroy(item->gameObject());
    listItems.clear();
}

// Owned guns after the first with less than one clip of spare rounds. A gun that never runs out
// has no count worth showing, so it is left out.
void WeaponRecommendationView::ShowLowAmmo() {
    RebuildUnlockedLists();
    DestroyRows();
    isAnyWeaponAmmoLow = false;
    const WeaponData& configs = DataManager::_instance->Weapons();
    // Starting at 1 leaves out the first owned gun, and with no gun or a single one the loop does
    // not run.
    for (std::size_t i = 1; i < listUnlockedWeapons.size(); ++i) {
        const PlayerWeaponData& w = *listUnlockedWeapons[i];
        const WeaponDataConfig* config = configs.GetConfig(w.type);
        // Exactly one full clip is enough: with a clip of 30, a gun with 29 spare rounds is listed
        // and one with 30 is not. A gun without a configuration has no clip size to compare with
        // and is passed over.
        if (!config || config->isAmmoInfinite || w.bullets >= config->weaponBulletClipCapacity) continue;
        // Set before the row is made, so the section and the buttons still follow the ammunition
        // when the template is missing.
        isAnyWeaponAmmoLow = true;
        if (!prefebItem || !content) {
            platform::Log::Error(
                "WeaponRecommendationView : the row template or its content parent is missing");
            continue;
        }
        platform::GameObject* row = platform::Instantiate(prefebItem, content->transform());
        auto* item = row ? row->GetComponent<WeaponLowAmmoItem>() : nullptr;
        if (!item) {
            platform::Log::Error("WeaponRecommendationView : the row template has no WeaponLowAmmoItem");
            // The instance already hangs under the content parent, so it has to be destroyed or it
            // would stay there as an unmanaged row.
            if (row) platform::Destroy(row);
            continue;
        }
        row->name = "WeaponLowAmmoItem_" + EnumName(w.type);
        item->SetDetails(config->unlockedSprite, w.bullets);
        // Only finished rows enter the list, so PlaceRows leaves no gap for a row that failed.
        listItems.emplace_back(item);
    }
    PlaceRows();
    SetShown(objectLowAmmo, isAnyWeaponAmmoLow);
}

// The rows side by side, centred in their parent.
void WeaponRecommendationView::PlaceRows() {
    // The index of the centre, which may fall between two rows. With a spacing of 150, three rows
    // give middle 1 and x = -150, 0, 150; two rows give 0.5 and x = -75, 75. The cast comes before
    // the subtraction because an unsigned size of 0 minus 1 would wrap round.
    const float middle = (static_cast<float>(listItems.size()) - 1) / 2;
    for (std::size_t i = 0; i < listItems.size(); ++i) {
        auto* r = platform::RectTransform::Of(listItems[i]->gameObject());
        if (!r) continue;
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {(static_cast<float>(i) - middle) * itemSpacing, 0};
    }
}

// Uses both flags, so it has to follow ShowWeaponUnlock and ShowLowAmmo. With neither set there is
// nothing to buy, and the continue button changes its text and place.
void WeaponRecommendationView::ShowShopButton() {
    const bool anything = isAnyWeaponLocked || isAnyWeaponAmmoLow;
    SetShown(buttonShop, anything);
    if (!textButtonNo) return;
    textButtonNo->text = anything ? kTextNoContinue : kTextContinue;
    // The continue button mirrors the shop button beside it, or stands alone in the middle.
    platform::Transform* button = textButtonNo->transform()->parent();
    auto* go = button ? platform::RectTransform::Of(button->gameObject()) : nullptr;
    auto* shop = buttonShop ? platform::RectTransform::Of(buttonShop.get()) : nullptr;
    // A shop button at x = -120 puts the continue button at 120. The shop button itself is not
    // moved here, so repeated calls give the same result.
    if (go && shop) go->anchoredPosition.x = anything ? -shop->anchoredPosition.x : 0;
}

void WeaponRecommendationView::ShowSuggestions() {
    // A gun waiting to be bought takes precedence over suggestions, so the section is switched off
    // and its slots are left unfilled.
    if (isAnyWeaponLocked) {
        SetShown(objectWeaponRecommendation, false);
        return;
    }
    RebuildUnlockedLists();
    const DataManager& data = *DataManager::_instance;
    const int owned = static_cast<int>(listUnlockedWeapons.size());
    // Three owned guns are the least that leave two choices after the first: the draws give 1 or
    // 2, the upper bound being exclusive. With two owned guns the only draw would be 1 and the
    // loop looking for a different second one could not end.
    if (owned > 2) {
        // Never the first owned gun (the one every player has); two different ones.
        const int first = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(1, owned);
        int second = first;
        while (second == first) second = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(1, owned);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            const PlayerWeaponData& w =
                *listUnlockedWeapons[static_cast<std::size_t>(slot == 0 ? first : second)];
            const WeaponDataConfig* config = data.Weapons().GetConfig(w.type);
            if (config) SetSlot(slot, config->unlockedSprite, config->weaponName);
        }
    } else {
        // The next gun of the list to work towards, and one of the owned extra items.
        const auto& weapons = data.playerData.weapons;
        // The size check guards index 1; a shorter record or an unlisted gun gives null and the
        // slot is hidden.
        const WeaponDataConfig* gun =
            weapons.size() > 1 ? data.Weapons().GetConfig(weapons[1].type) : nullptr;
        if (gun)
            SetSlot(0, gun->unlockedSprite, gun->weaponName);
        else
            HideSlot(0);
        const int extras = static_cast<int>(listUnlockedExtraWeapons.size());
        const ExtraWeaponDataConfig* extra = nullptr;
        // With no extra item owned there is no valid index to draw, so `extra` stays null.
        if (extras > 0) {
            const int pick = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, extras);
            extra =
                data.ExtraWeapons().GetConfig(listUnlockedExtraWeapons[static_cast<std::size_t>(pick)]->type);
        }
        // Nothing extra owned yet: the slot stays empty rather than suggest what the player lacks.
        if (extra)
            SetSlot(1, extra->unlockedSprite, extra->extraWeaponName);
        else
            HideSlot(1);
    }
    SetShown(objectWeaponRecommendation, true);
}

// Picture and name are checked separately, so one missing reference does not hold back the other.
// The parent is switched on again because HideSlot may have switched it off at an earlier showing.
void WeaponRecommendationView::SetSlot(std::size_t slot, const std::string& sprite, const std::string& name) {
    if (slot < imageWeaponRecommendation.size() && imageWeaponRecommendation[slot]) {
        platform::Image& image = *imageWeaponRecommendation[slot];
        image.sprite = sprite;
        if (platform::Transform* parent = image.transform()->parent()) parent->gameObject()->SetActive(true);
    }
    if (slot < textWeaponName.size() && textWeaponName[slot]) textWeaponName[slot]->text = name;
}

// Switches off the image's parent, so everything under that slot disappears with it.
void WeaponRecommendationView::HideSlot(std::size_t slot) {
    if (slot >= imageWeaponRecommendation.size() || !imageWeaponRecommendation[slot]) return;
    if (platform::Transform* parent = imageWeaponRecommendation[slot]->transform()->parent())
        parent->gameObject()->SetActive(false);
}

// With a new gun to buy and nothing to refill: where to find coins or energy for it.
void WeaponRecommendationView::ShowHint() {
    const bool shown = isAnyWeaponLocked && !isAnyWeaponAmmoLow;
    SetShown(objectRecommendation, shown);
    if (!shown) return;
    const int r = GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, 2);
    // The draw is 0 or 1. Until GameManager reports a rest area visit the spin wheel is shown
    // whatever the draw; after that 0 picks the spin wheel and 1 the rest area, so one hint of the
    // two is on.
    const bool spinWheel = !GameManager::IsRestAreaVisit() || r == 0;
    SetShown(objectSpinWheelRecommendation, spinWheel);
    SetShown(objectRestAreaRecommendation, !spinWheel);
}

// The two conditions exclude each other, and the common group takes the remaining cases, both
// flags set or neither, so one group is chosen each time.
void WeaponRecommendationView::ShowButtonGroup() {
    const bool unlockOnly = isAnyWeaponLocked && !isAnyWeaponAmmoLow;
    const bool ammoOnly = isAnyWeaponAmmoLow && !isAnyWeaponLocked;
    SetShown(objectWeaponUnlockButtonParent, unlockOnly);
    SetShown(objectLowAmmoButtonParent, ammoOnly);
    SetShown(objectButtonParent, !unlockOnly && !ammoOnly);
}

// The shown sections one under the other, the whole block centred in the panel's body.
void WeaponRecommendationView::StackSections() {
    std::vector<platform::RectTransform*> shown;
    for (const auto* section :
         {&objectWeaponUnlock, &objectLowAmmo, &objectWeaponRecommendation, &objectRecommendation})
        if (*section && (*section)->activeSelf())
            if (auto* r = platform::RectTransform::Of(section->get())) shown.push_back(r);
    float total = 0;
    for (auto* r : shown) total += r->sizeDelta.y;
    // There is one gap fewer than sections; the check keeps the unsigned subtraction from wrapping
    // when none is shown.
    if (!shown.empty()) total += sectionSpacing * static_cast<float>(shown.size() - 1);
    float top = total / 2;
    for (auto* r : shown) {
        r->anchorMin = {0.5f, 0.5f};
        r->anchorMax = {0.5f, 0.5f};
        // With the pivot on the top edge, the anchored y is where the section begins, whatever its
        // height.
        r->pivot = {0.5f, 1};
        r->anchoredPosition = {0, top};
        top -= r->sizeDelta.y + sectionSpacing;
    }
}

// A controller or the keyboard starts on the way on, in whichever button group is shown.
void WeaponRecommendationView::SelectContinueButton() {
    auto* events = platform::EventSystem::Current();
    if (!events) return;
    // Needs ShowButtonGroup to have run. The button is looked up by its object name, so renaming
    // "NoButton" in the layout would leave the popup without a starting selection.
    for (const auto* group :
         {&objectWeaponUnlockButtonParent, &objectLowAmmoButtonParent, &objectButtonParent})
        if (*group && (*group)->activeSelf())
            if (platform::Transform* no = (*group)->transform()->Find("NoButton")) {
                events->SetSelectedGameObject(no->gameObject());
                return;
            }
}
