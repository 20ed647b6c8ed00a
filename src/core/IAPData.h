#pragma once
// The coin packs the game sells, in shop order.
#include <string>
#include <vector>

#include "core/ProductData.h"
#include "platform/core/FieldVisitor.h"

struct IAPData {
    std::vector<ProductData> products;

    void Fields(platform::FieldVisitor& v) { v("products", products); }

    // The first pack with `id` or of `type`; null when there is none.
    const ProductData* GetProductData(const std::string& id) const;
    const ProductData* GetProductData(ProductType type) const;
};
