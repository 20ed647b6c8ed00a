#pragma once
// The bar's menu: one row per dish; buying one calls back with its index so the caller can serve it.
#include <functional>
#include <vector>

#include "core/RestAreaFoodsData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class FoodItemView;

class FoodSelectionView : public BaseView {
    ZINTRA_COMPONENT(FoodSelectionView)
public:
    using FoodBuy = std::function<void(int)>;

    platform::ConfigRef<RestAreaFoodsData> foodsData;
    platform::TemplateRef prefebFoodItemView;
    platform::Ref<platform::Transform> parent;
    FoodBuy onFoodBuy;
    bool isInit = false;
    // The rows' grid: so many to a line, their centres this far apart, centred on `parent`.
    int columns = 3;
    platform::Vector2 itemSpacing{296, 186};
    std::vector<platform::Ref<FoodItemView>> items;

    using BaseView::Show;
    void Show(FoodBuy onFoodBuyCallback);
    void Hide() override;
    void RaiseOnFoodBuy(int index);
    void OnClose();
    void OnBuyFoodFromTutorial();

    void Fields(platform::FieldVisitor& v) override;
    void OnDisable() override;

private:
    void BuildItems();
    void PlaceItem(platform::GameObject* row, int i, int count) const;
};
