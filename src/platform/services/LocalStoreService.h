#pragma once
// The desktop stand-in for the platform's store-purchasing service, on the persistent
// "LocalStoreService" object. It comes up after a short delay with the products it is given; a
// purchase shows the game's own full-screen checkout (the pack, its price, Buy and Cancel) in
// place of the platform's purchase sheet. A paid purchase is written to the key-value store
// before anyone hears of it and stays there until the listener has what it paid for, so a crash
// in between hands it over again at the next start: granted once, never lost. Every answer
// comes from this component's Update, never from inside the call that asked.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalStoreSettings.h"
#include "platform/services/LocalStoreTypes.h"

namespace platform {

class LocalCheckoutView;

class LocalStoreService final : public Component {
    ZINTRA_COMPONENT(LocalStoreService)
public:
    static constexpr const char* kHostName = "LocalStoreService";
    // Key-value keys of the purchases paid for and not yet handed over; the rest is the transaction id.
    static constexpr const char* kPendingPrefix = "LocalStore.Pending.";

    LocalStoreSettings settings;
    std::string viewTemplate = "templates/store/LocalCheckoutView.json";

    void Fields(FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // The store of the current world, made on first use with the settings of its asset. Null only
    // when there is no world.
    static LocalStoreService* Current();

    // Starts the initialisation; the listener hears the answer after the configured delay, and
    // then gets every purchase still pending from an earlier run. A second call while one is on
    // its way or done only replaces the listener.
    void Initialize(std::vector<LocalStoreProduct> products, LocalStoreListener listener);
    bool isInitialized() const { return phase_ == Phase::Ready; }
    const std::vector<LocalStoreProduct>& products() const { return products_; }
    const LocalStoreProduct* FindProduct(const std::string& productId) const;
    // Opens the checkout for `productId`; the end (processPurchase or onPurchaseFailed) follows
    // from a later update.
    void InitiatePurchase(const std::string& productId);
    // For a purchase the listener answered Pending: it is done now.
    void ConfirmPendingPurchase(const std::string& transactionId);
    // The purchases stored as paid and not handed over, oldest first.
    static std::vector<LocalStorePurchase> StoredPendingPurchases();

    LocalCheckoutView* view() const { return view_.get(); }
    bool purchaseInProgress() const { return !checkoutProductId_.empty(); }

private:
    enum class Phase { Idle, Initializing, Ready, Failed };

    void TickInitialization(float dt);
    void TickCheckout();
    bool OpenCheckout(const LocalStoreProduct& product);
    void CloseCheckout();
    void RecordPaid(const std::string& productId);
    void DeliverPaid();
    void Deliver(const LocalStorePurchase& purchase);
    void Fail(const std::string& productId, LocalStorePurchaseFailure reason);
    void DispatchFailures();

    Phase phase_ = Phase::Idle;
    float initElapsed_ = 0;
    std::vector<LocalStoreProduct> products_;
    LocalStoreListener listener_;
    std::string checkoutProductId_;
    Ref<LocalCheckoutView> view_;
    std::vector<LocalStorePurchase> paid_;  // recorded, to hand over at the next update
    std::vector<std::pair<LocalStoreProduct, LocalStorePurchaseFailure>> failures_;
    unsigned transactionCount_ = 0;
};

}  // namespace platform
