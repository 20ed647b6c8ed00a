/*
 * Keeps one dish at a time on the table: an order is checked against the bar's menu, the earlier
 * dish is destroyed, and the bar serves the new one at this chair's serve point.
 */
#include "restarea/RestAreaChair.h"

#include "core/RestAreaFoodsData.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "restarea/BarMan.h"
#include "services/AnalyticsManager.h"

void RestAreaChair::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("sitPointForNpc", sitPointForNpc);
    v("sitPointForPlayer", sitPointForPlayer);
    v("standPointForPlayer", standPointForPlayer);
    v("foodServePoint", foodServePoint);
}

void RestAreaChair::ServeFoodOnTable(int index) {
    // All checks come before the old dish is destroyed, so an order that cannot be met leaves the
    // table as it was.
    BarMan* bar = BarMan::Instance;
    if (!bar || !bar->foodsData || index < 0 || index >= static_cast<int>(bar->foodsData->foods.size()))
        return;
    if (servedFood) platform::Destroy(servedFood.get());
    servedFood = bar->ServeFood(index, foodServePoint.get());
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->RestAreaSitAndOrderFood(bar->foodsData->foods[index].name);
}
