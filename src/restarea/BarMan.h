#pragma once
// The bar keeper: serves the dishes of the menu on the counter or on a table.
#include "core/RestAreaFoodsData.h"
#include "platform/Fwd.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BarMan : public platform::Component {
    ZINTRA_COMPONENT(BarMan)
public:
    static BarMan* Instance;

    platform::ConfigRef<RestAreaFoodsData> foodsData;
    platform::Ref<platform::Transform> foodServePoint;
    platform::Ref<platform::GameObject> servedFood;

    void ServeFoodOnTable(int index);
    void ServeFoodOnTableForEnergy(int index);
    // The dish `index` created at `foodPoint`; null for an index off the menu.
    platform::GameObject* ServeFood(int index, platform::Transform* foodPoint);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};
