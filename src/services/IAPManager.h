#pragma once
// Sells the coin packs through the store: brings the store up with the packs of its configuration,
// starts a purchase and, when the store hands one over, adds the pack's coins to the player record
// and tells whoever listens. The coins are added here, not by the shop's rows: a purchase paid for
// in an earlier run, which no row is waiting for, must reach the record too. The store keeps a
// paid purchase until this answer's save, so its coins are added exactly once.
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/IAPData.h"
#include "platform/assets/ConfigRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalStoreTypes.h"

namespace platform {
class LocalStoreService;
}

class IAPManager : public platform::Component {
    ZINTRA_COMPONENT(IAPManager)
public:
    static IAPManager* Instance;

    // The product bought (its coins already in the record); no product: failed or cancelled.
    using PurchaseFinished = std::function<void(const ProductData* product)>;

    platform::ConfigRef<IAPData> iapData;

    // Raised after a pack's coins were added (with the coin event), and when a purchase failed or
    // was cancelled. Subscribers only show the outcome.
    static inline GameEvent<const ProductData&> OnPurchaseSuccess;
    static inline GameEvent<> OnPurchaseCancel;

    void InitializePurchasing();
    bool IsInitialized() const;
    // False when the purchase could not start (store not up, unknown or unavailable pack): then
    // neither event follows and the caller tells the player. Otherwise `onFinished`, when given,
    // is called once with the outcome of this purchase, after the events.
    bool PurchaseProduct(ProductType productType, PurchaseFinished onFinished = {});
    bool BuyProductID(const std::string& productId, PurchaseFinished onFinished = {});
    // A purchase of each pack, for scripts and for testing without the shop.
    void PurchaseCoinPack1() { PurchaseProduct(ProductType::CoinPack1); }
    void PurchaseCoinPack2() { PurchaseProduct(ProductType::CoinPack2); }
    void PurchaseCoinPack3() { PurchaseProduct(ProductType::CoinPack3); }
    // The packs in shop order, with their price texts and coins.
    const std::vector<ProductData>& Products() const;

    static void RaisePurchaseSuccess(const ProductData& productData);
    static void RaisePurchaseCancel();

    // The store's listener operations.
    void OnInitialized();
    void OnInitializeFailed(platform::LocalStoreInitializationFailure reason);
    platform::LocalStoreProcessing ProcessPurchase(const platform::LocalStorePurchase& purchase);
    void OnPurchaseFailed(const platform::LocalStoreProduct& product,
                          platform::LocalStorePurchaseFailure reason);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Finish(const ProductData* product);

    // The store, once it reported itself up; it lives as long as the run's persistent objects.
    static inline platform::Ref<platform::LocalStoreService> m_StoreController;
    PurchaseFinished onFinished_;
};
