/*
 * Connects the configured coin packs to the store and turns its answers into coins, events and a
 * callback. Start hands the store the pack list and a listener, and OnInitialized then keeps the
 * store pointer that every purchase depends on. A purchase passes its checks in BuyProductID,
 * leaves its callback in a single slot, and ends in ProcessPurchase or OnPurchaseFailed. The store
 * pointer and the events are static, so they are shared by successive managers, while the waiting
 * callback belongs to one manager.
 */
#include "services/IAPManager.h"

#include <utility>

#include "core/DataManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/services/LocalStoreService.h"

using platform::LocalStoreProcessing;
using platform::Log;

IAPManager* IAPManager::Instance = nullptr;

namespace {

// The store outlives a manager of a test world; its answers go to the manager of the moment.
platform::LocalStoreListener ListenerForInstance() {
    // The lambdas capture nothing and look up Instance on each call, so a listener handed over by
    // one manager never keeps a pointer to it after it is gone.
    platform::LocalStoreListener listener;
    listener.onInitialized = [] {
        if (IAPManager::Instance) IAPManager::Instance->OnInitialized();
    };
    listener.onInitializeFailed = [](platform::LocalStoreInitializationFailure reason) {
        if (IAPManager::Instance) IAPManager::Instance->OnInitializeFailed(reason);
    };
    listener.processPurchase = [](const platform::LocalStorePurchase& purchase) {
        // With no manager to add the coins, Pending leaves the purchase with the store instead of
        // closing it unpaid.
        return IAPManager::Instance ? IAPManager::Instance->ProcessPurchase(purchase)
                                    : LocalStoreProcessing::Pending;
    };
    listener.onPurchaseFailed = [](const platform::LocalStoreProduct& product,
                                   platform::LocalStorePurchaseFailure reason) {
        if (IAPManager::Instance) IAPManager::Instance->OnPurchaseFailed(product, reason);
    };
    return listener;
}

}  // namespace

void IAPManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("iapData", iapData);
}

void IAPManager::Awake() {
    platform::ClaimInstance(Instance, this);
}

void IAPManager::Start() {
    // The pointer is static, so a manager created after the store came up finds it set and does
    // not initialize again.
    if (!m_StoreController) InitializePurchasing();
}

void IAPManager::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

const std::vector<ProductData>& IAPManager::Products() const {
    // A static empty list gives the returned reference something that outlives the call when no
    // configuration is set.
    static const std::vector<ProductData> none;
    return iapData ? iapData->products : none;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    platform::LocalStoreService* store = platform::LocalStoreService::Current();
    // Without a store nothing is reported; IsInitialized stays false and purchases are refused.
    if (!store) return;
    std::vector<platform::LocalStoreProduct> products;
    // The description is built from the reward, so a pack with a coinReward of 500 is listed as
    // "500 coins".
    for (const auto& p : Products())
        products.push_back({p.productId, p.title, std::to_string(p.coinReward) + " coins", p.priceText});
    store->Initialize(std::move(products), ListenerForInstance());
}

bool IAPManager::IsInitialized() const {
    return m_StoreController && m_StoreController->isInitialized();
}

bool IAPManager::PurchaseProduct(ProductType productType, PurchaseFinished onFinished) {
    // A type without a product is not refused here; it goes on as an empty id to the checks in
    // BuyProductID.
    const ProductData* product = iapData ? iapData->GetProductData(productType) : nullptr;
    return BuyProductID(product ? product->productId : std::string(), std::move(onFinished));
}

bool IAPManager::BuyProductID(const std::string& productId, PurchaseFinished onFinished) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return false;
    }
    // One purchase runs at a time because onFinished_ holds a single callback; a second start
    // would overwrite the one still waiting.
    if (!m_StoreController->FindProduct(productId) || m_StoreController->purchaseInProgress()) {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return false;
    }
    Log::Info("Purchasing product asychronously: '", productId, "'");
    // Stored before the purchase starts, so an answer that arrives during InitiatePurchase already
    // finds its callback.
    onFinished_ = std::move(onFinished);
    m_StoreController->InitiatePurchase(productId);
    return true;
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    // The one place that sets the pointer. After a failed start it stays null, so the Start of a
    // later manager tries again.
    m_StoreController = platform::LocalStoreService::Current();
}

void IAPManager::OnInitializeFailed(platform::LocalStoreInitializationFailure reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:", platform::ToString(reason));
}

LocalStoreProcessing IAPManager::ProcessPurchase(const platform::LocalStorePurchase& purchase) {
    const ProductData* product = iapData ? iapData->GetProductData(purchase.productId) : nullptr;
    if (!product) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '", purchase.productId, "'");
        return LocalStoreProcessing::Complete;
    }
    // Tested before anything changes, so a Pending answer has added no coins and raised no event
    // when the purchase is handed over again.
    if (!DataManager::_instance) {
        Log::Error("IAPManager : no player record for the coins of purchase ", purchase.transactionId,
                   "; it stays with the store");
        return LocalStoreProcessing::Pending;
    }
    // The coins go in before the event and the callback, so whoever reacts to either reads a
    // record that already holds them.
    DataManager::_instance->AddCoins(product->coinReward, true);  // saves, with the store's removal
    Log::Info("IAPManager : ", product->coinReward, " coins of ", product->productId, " added");
    RaisePurchaseSuccess(*product);
    Finish(product);
    return LocalStoreProcessing::Complete;
}

void IAPManager::OnPurchaseFailed(const platform::LocalStoreProduct& product,
                                  platform::LocalStorePurchaseFailure reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '", product.id,
              "', PurchaseFailureReason: ", platform::ToString(reason));
    RaisePurchaseCancel();
    // A null product is how the callback tells failure or cancelling from success.
    Finish(nullptr);
}

void IAPManager::Finish(const ProductData* product) {
    // The slot is emptied before the call, so a callback that starts another purchase does not
    // have its new entry wiped afterwards. With no callback waiting, as for a purchase left from
    // an earlier run, nothing happens.
    if (auto onFinished = std::exchange(onFinished_, {})) onFinished(product);
}

void IAPManager::RaisePurchaseSuccess(const ProductData& productData) {
    if (OnPurchaseSuccess.Count() > 0) OnPurchaseSuccess.Raise(productData);
}

void IAPManager::RaisePurchaseCancel() {
    if (OnPurchaseCancel.Count() > 0) OnPurchaseCancel.Raise();
}
