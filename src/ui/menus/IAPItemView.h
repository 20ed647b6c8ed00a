#pragma once
// One coin pack in the shop: its coins and price, and a press that buys it through the store
// behind the loading view. The pack's coins are added by IAPManager when the store hands the
// purchase over (also one paid for in an earlier run); the row only tells the player.
#include <string>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct ProductData;

class IAPItemView : public platform::Component {
    ZINTRA_COMPONENT(IAPItemView)
public:
    static constexpr const char* kPurchaseSuccess = "Purchase Success";
    static constexpr const char* kPurchaseFailed = "Purchase Failed";
    static constexpr float kMessageTime = 1;

    ProductType productType = ProductType::CoinPack1;
    // Shown on the row; the pack data of IAPManager is the one source of it.
    int coinReward = 0;
    // This row started the purchase in progress.
    bool isRunning = false;
    platform::Ref<platform::Text> textCoinReward;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::Text> textTitle;

    void OnClick();
    void OnPurchaseSuccess(const ProductData& productData);
    void OnPurchaseCancel();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    void ShowPackDetails();
    void EndPurchase();
};
