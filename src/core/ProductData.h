#pragma once
// One coin pack sold in the store: its place in the shop, the store's identifier, what the
// checkout and the shop show, and the coins a purchase of it adds.
#include <string>

#include "core/GameEnums.h"
#include "platform/core/FieldVisitor.h"

struct ProductData {
    ProductType type = ProductType::CoinPack1;
    std::string productId;
    std::string title;
    std::string priceText;
    int coinReward = 0;

    void Fields(platform::FieldVisitor& v) {
        v("type", type);
        v("productId", productId);
        v("title", title);
        v("priceText", priceText);
        v("coinReward", coinReward);
    }
};
