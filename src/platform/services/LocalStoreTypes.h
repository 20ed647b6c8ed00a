#pragma once
// What the local store and its caller say to each other: the products it sells, a purchase it
// took payment for, why it could not start or finish, and the listener that hears about it.
#include <functional>
#include <string>

namespace platform {

struct LocalStoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string priceText;  // as the checkout and the shop show it, currency included
};

// A purchase the player paid for. It stays in the store until its listener answers Complete.
struct LocalStorePurchase {
    std::string transactionId;
    std::string productId;
};

enum class LocalStoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable };
enum class LocalStorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined
};
// Complete: the buyer has what it paid for, the store forgets the purchase. Pending: the store
// keeps it and hands it over again at the next initialisation.
enum class LocalStoreProcessing { Complete, Pending };

const char* ToString(LocalStoreInitializationFailure reason);
const char* ToString(LocalStorePurchaseFailure reason);

struct LocalStoreListener {
    std::function<void()> onInitialized;
    std::function<void(LocalStoreInitializationFailure)> onInitializeFailed;
    // Runs inside one key-value transaction with the store's removal of the purchase, so what the
    // listener saves for it and the removal reach the file together.
    std::function<LocalStoreProcessing(const LocalStorePurchase&)> processPurchase;
    std::function<void(const LocalStoreProduct&, LocalStorePurchaseFailure)> onPurchaseFailed;
};

}  // namespace platform
