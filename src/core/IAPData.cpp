/*
 * Finds a coin pack by product id or by type. With duplicates the earliest in the list wins, and
 * the returned pointer refers into that list.
 */
#include "core/IAPData.h"

const ProductData* IAPData::GetProductData(const std::string& id) const {
    for (const auto& product : products)
        if (product.productId == id) return &product;
    return nullptr;
}

const ProductData* IAPData::GetProductData(ProductType type) const {
    for (const auto& product : products)
        if (product.type == type) return &product;
    return nullptr;
}
