#pragma once
// One dish of the bar's menu: its picture, name, price and energy, and a buy button.
#include "core/RestAreaFoodData.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FoodSelectionView;
class ParticleMoveAnimation;

class FoodItemView : public platform::Component {
    ZINTRA_COMPONENT(FoodItemView)
public:
    static constexpr float kMessageTime = 2;

    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::Text> textEnergy;
    platform::Ref<platform::Image> image;
    platform::Ref<ParticleMoveAnimation> particleMoveAnimation;
    platform::Ref<platform::GameObject> effectEnergy;  // kept for the template; the top bar plays the effect
    RestAreaFoodData data;
    int index = 0;
    platform::Ref<FoodSelectionView> owner;

    void Init(const RestAreaFoodData& restAreaFoodData, int i);
    void OnBuy();

    void Fields(platform::FieldVisitor& v) override;
};
