#pragma once
// The bar's menu.
#include <vector>

#include "core/RestAreaFoodData.h"

struct RestAreaFoodsData {
    std::vector<RestAreaFoodData> foods;

    // Prices are authored in the asset; nothing is recomputed at run time.
    void SetCost() {}

    void Fields(platform::FieldVisitor& v) { v("foods", foods); }
};
