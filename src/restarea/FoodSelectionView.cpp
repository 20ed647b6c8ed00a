/*
 * Builds the grid of dishes on the first Show and reuses it afterwards, so later openings change
 * only the callback. A row's purchase comes back through RaiseOnFoodBuy, which hands the index to
 * whoever opened the menu. Show also brings up the top bar and registers for the back button; Hide
 * undoes both, and OnDisable drops the back-button entry when the view is switched off without
 * Hide.
 */
#include "restarea/FoodSelectionView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "restarea/FoodItemView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void FoodSelectionView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("foodsData", foodsData);
    v("prefebFoodItemView", prefebFoodItemView);
    v("parent", parent);
    v("columns", columns);
    v("itemSpacing", itemSpacing);
}

void FoodSelectionView::Show(FoodBuy onFoodBuyCallback) {
    if (!isInit) BuildItems();
    onFoodBuy = std::move(onFoodBuyCallback);
    // The coins and the energy slots stay in sight while choosing.
    if (auto* topbar = GlobalUIManager::Find<TopbarView>()) topbar->ShowView();
    BaseView::Show();
    BackButtonStack::Push(this, [this] { OnClose(); });
}

void FoodSelectionView::BuildItems() {
    isInit = true;
    if (!foodsData || !prefebFoodItemView) return;
    for (int i = 0; i < static_cast<int>(foodsData->foods.size()); ++i) {
        platform::GameObject* row = platform::Instantiate(prefebFoodItemView, parent.get());
        auto* item = row ? row->GetComponent<FoodItemView>() : nullptr;
        if (!item) continue;
        item->owner = this;
        item->Init(foodsData->foods[i], i);
        row->name = std::string("FoodItem_").append(std::to_string(i + 1));
        PlaceItem(row, i, static_cast<int>(foodsData->foods.size()));
        row->SetActive(true);
        items.emplace_back(item);
    }
}

void FoodSelectionView::PlaceItem(platform::GameObject* row, int i, int count) const {
    auto* rect = row->GetComponent<platform::RectTransform>();
    if (!rect || columns <= 0) return;
    // Rounds up, so a partly filled last line counts: 7 dishes in 3 columns give (7 + 2) / 3 = 3
    // lines.
    const int lines = (count + columns - 1) / columns;
    const int column = i % columns;
    const int line = i / columns;
    rect->anchoredPosition = {(static_cast<float>(column) - (columns - 1) / 2.0f) * itemSpacing.x,
                              ((lines - 1) / 2.0f - static_cast<float>(line)) * itemSpacing.y};
}

void FoodSelectionView::Hide() {
    BackButtonStack::Remove(this);
    if (auto* topbar = GlobalUIManager::Find<TopbarView>()) topbar->Hide();
    BaseView::Hide();
}

void FoodSelectionView::OnDisable() {
    BackButtonStack::Remove(this);
}

void FoodSelectionView::RaiseOnFoodBuy(int index) {
    if (onFoodBuy) onFoodBuy(index);
}

void FoodSelectionView::OnClose() {
    Hide();
}

void FoodSelectionView::OnBuyFoodFromTutorial() {
    DataManager* store = DataManager::_instance;
    // The rows exist only after the first Show; before that there is nothing to buy and the call
    // does nothing.
    if (!store || items.empty() || !items.front()) return;
    const int cost = items.front()->data.cost;
    // The top-up and the meal land together: a crash between them must not leave free coins.
    platform::PlayerPrefs::Transaction meal;
    // Adds just the shortfall, so that OnBuy's coin check passes: with 30 coins and a cost of 50,
    // 20 are added.
    if (store->playerData.coin < cost) store->AddCoins(cost - store->playerData.coin, false);
    items.front()->OnBuy();
}
