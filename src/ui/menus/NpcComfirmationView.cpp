/*
 * Asks how many owned allies come along before a defence level, then lets the level start.
 * ShowBeforeStart either runs the continuation at once or hands it to ShowView, which keeps it in
 * action until OK is pressed. Show rebuilds the drop-down from the current owned count, and
 * OnOkButtonoClick gives the chosen number to NpcManager before it runs the continuation.
 */
#include "ui/menus/NpcComfirmationView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "enemies/NpcManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "ui/gameplay/WeaponRecommendationView.h"
#include "ui/menus/ShopView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void NpcComfirmationView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("dropDown", dropDown);
}

// Index and ally count are the same number in this list, so OK can use the drop-down's value as
// the count. With 2 owned it is "0", "1", "2"; with 7 it stops at "4"; a negative count still
// gives "0".
std::vector<std::string> NpcComfirmationView::OptionsFor(int owned) {
    const int n = std::clamp(owned, 0, kMaxAllies);
    std::vector<std::string> options;
    for (int i = 0; i <= n; ++i) options.push_back(std::to_string(i));
    return options;
}

bool NpcComfirmationView::AsksBefore(GameplayType kind, int owned, bool evenWithoutAllies) {
    return kind == GameplayType::DefenceStructure && (evenWithoutAllies || owned > 0);
}

void NpcComfirmationView::ShowBeforeStart(bool evenWithoutAllies, Action start) {
    // The weapon recommendation, when the level asks for it, comes after the choice of allies.
    auto recommendThenStart = [start = std::move(start)] {
        WeaponRecommendationView::ShowBeforeStart(start);
    };
    const DataManager* data = DataManager::_instance;
    // Without a data manager or level data the kind is None, so the question is skipped and the
    // start goes ahead.
    const GameplayType kind = data && data->levelData ? data->GetCurrentLevelType() : GameplayType::None;
    if (!AsksBefore(kind, NpcManager::OwnedCount(), evenWithoutAllies)) return recommendThenStart();
    auto* view = GlobalUIManager::Find<NpcComfirmationView>();
    if (!view) {
        platform::Log::Warn(
            "NpcComfirmationView : no view to choose allies; the level starts with the last choice");
        return recommendThenStart();
    }
    view->ShowView(std::move(recommendThenStart));
}

void NpcComfirmationView::ShowView(Action OkButtonAction) {
    action = std::move(OkButtonAction);
    Show();
}

void NpcComfirmationView::Show() {
    dropDownOptions = OptionsFor(NpcManager::OwnedCount());
    dropDownOptionCount = static_cast<int>(dropDownOptions.size());
    if (dropDown) {
        dropDown->ClearOptions();
        dropDown->AddOptions(dropDownOptions);
        // Everyone owned comes along unless the player says otherwise.
        dropDown->SetValueWithoutNotify(dropDownOptionCount - 1);
    } else {
        platform::Log::Error("NpcComfirmationView : no drop-down on ", gameObject()->Path());
    }
    BaseView::Show();
    BackButtonStack::Push(this, [this] { Hide(); });
    if (auto* events = platform::EventSystem::Current())
        if (dropDown) events->SetSelectedGameObject(dropDown->gameObject());
}

void NpcComfirmationView::OnOkButtonoClick() {
    // The inner max keeps the upper bound from falling below 0 while the option count is still 0,
    // since clamp needs low <= high.
    const int chosen = dropDown ? std::clamp(dropDown->value, 0, std::max(0, dropDownOptionCount - 1)) : 0;
    NpcManager::instance.NpcCountToUse(chosen);
    // The action is moved out and cleared before it runs, so it fires once and may itself store a
    // new one through ShowView.
    Action next = std::move(action);
    action = nullptr;
    Hide();
    if (next) next();
}

void NpcComfirmationView::OnShopButtonClick() {
    Hide();
    if (auto* shop = GlobalUIManager::Find<ShopView>())
        shop->ShowView(ShopView::kExtraWeaponsTab);
    else
        platform::Log::Error("NpcComfirmationView : no ShopView to open");
}

void NpcComfirmationView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}
