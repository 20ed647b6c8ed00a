/*
 * Simulates a store, from start-up through checkout to handing over what was paid. A purchase
 * opens a checkout view; the player's choice ends either in the failure list or in a paid
 * purchase, which is written to PlayerPrefs before it is queued. Update hands both lists to the
 * listener, so purchase results are not raised inside InitiatePurchase. A stored purchase stays
 * until it is confirmed, and initialization queues the ones left over.
 */
#include "platform/services/LocalStoreService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/LocalCheckoutView.h"
#include "platform/services/PlayerPrefs.h"

namespace platform {

namespace {

GameObject* FindOrMakeHost(World& world) {
    for (const auto& root : world.roots())
        if (root->name == LocalStoreService::kHostName && root->sceneId() == 0) return root.get();
    GameObject* host = world.CreateGameObject(LocalStoreService::kHostName);
    world.MakePersistent(host);
    return host;
}

// Milliseconds since the epoch, zero-padded so that the keys sort by age.
std::string NewTransactionId(unsigned count) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    char text[48];
    // At 1234567890123 milliseconds the second purchase gets "001234567890123-2". The counter
    // keeps two purchases made in the same millisecond apart.
    std::snprintf(text, sizeof text, "%015lld-%u", static_cast<long long>(ms), count);
    return text;
}

}  // namespace

const char* ToString(LocalStoreInitializationFailure reason) {
    switch (reason) {
        case LocalStoreInitializationFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case LocalStoreInitializationFailure::NoProductsAvailable:
            return "NoProductsAvailable";
    }
    return "Unknown";
}

const char* ToString(LocalStorePurchaseFailure reason) {
    switch (reason) {
        case LocalStorePurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case LocalStorePurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case LocalStorePurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case LocalStorePurchaseFailure::UserCancelled:
            return "UserCancelled";
        case LocalStorePurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
    }
    return "Unknown";
}

void LocalStoreService::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("settings", settings);
    v("viewTemplate", viewTemplate);
}

LocalStoreService* LocalStoreService::Current() {
    World* world = World::Current();
    if (!world) {
        Log::Error("LocalStoreService : no world to run the store in");
        return nullptr;
    }
    GameObject* host = FindOrMakeHost(*world);
    if (auto* service = host->GetComponent<LocalStoreService>()) return service;
    // The service lives on the host itself, which is switched off until the settings are loaded so
    // that the component does not become active with default values.
    host->SetActive(false);
    auto* service = host->AddComponent<LocalStoreService>();
    service->settings = LocalStoreSettings::Load();
    host->SetActive(true);
    return service;
}

void LocalStoreService::Initialize(std::vector<LocalStoreProduct> products, LocalStoreListener listener) {
    // The new listener takes over even if the store is already starting or ready. In that case the
    // new products are ignored and no fresh start-up is run; after a failed start the call begins
    // again.
    listener_ = std::move(listener);
    if (phase_ == Phase::Initializing || phase_ == Phase::Ready) return;
    products_ = std::move(products);
    phase_ = Phase::Initializing;
    initElapsed_ = 0;
}

const LocalStoreProduct* LocalStoreService::FindProduct(const std::string& productId) const {
    // The pointer leads into products_ and holds until that list is replaced; an unknown id gives
    // null.
    for (const auto& product : products_)
        if (product.id == productId) return &product;
    return nullptr;
}

void LocalStoreService::InitiatePurchase(const std::string& productId) {
    const LocalStoreProduct* product = FindProduct(productId);
    // The order decides which reason is reported: before the store is ready, even an unknown
    // product fails as PurchasingUnavailable. The Cancel mode answers without opening a checkout.
    if (phase_ != Phase::Ready)
        Fail(productId, LocalStorePurchaseFailure::PurchasingUnavailable);
    else if (!product)
        Fail(productId, LocalStorePurchaseFailure::ProductUnavailable);
    else if (purchaseInProgress())
        Fail(productId, LocalStorePurchaseFailure::ExistingPurchasePending);
    else if (settings.failureMode() == LocalStoreSettings::Failure::Cancel)
        Fail(productId, LocalStorePurchaseFailure::UserCancelled);
    else if (!OpenCheckout(*product))
        Fail(productId, LocalStorePurchaseFailure::PurchasingUnavailable);
}

void LocalStoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    // With no key-value store open, RecordPaid wrote no record, so there is none to remove.
    if (!PlayerPrefs::IsOpen()) return;
    PlayerPrefs::DeleteKey(kPendingPrefix + transactionId);
    PlayerPrefs::Save();
}

std::vector<LocalStorePurchase> LocalStoreService::StoredPendingPurchases() {
    std::vector<LocalStorePurchase> purchases;
    if (!PlayerPrefs::IsOpen()) return purchases;
    const std::string prefix = kPendingPrefix;
    for (const auto& entry : PlayerPrefs::All()) {  // sorted by key, so oldest first
        // The key is the prefix plus the transaction id and the value is the product id. Other
        // keys, and values that are not strings, are left out.
        if (!entry.key.starts_with(prefix) || entry.type() != KeyValueStore::Type::String) continue;
        purchases.push_back({entry.key.substr(prefix.size()), std::get<std::string>(entry.value)});
    }
    return purchases;
}

void LocalStoreService::Update() {
    // Initialization goes first, so leftover purchases are delivered in the update that raises
    // onInitialized, right after it. The checkout goes last, so its outcome waits for the next
    // update.
    TickInitialization(Time::unscaledDeltaTime);
    DeliverPaid();
    DispatchFailures();
    TickCheckout();
}

void LocalStoreService::OnDestroy() {
    CloseCheckout();
    checkoutProductId_.clear();
    // This empties the memory queue alone; records in PlayerPrefs remain and are picked up by a
    // later initialization.
    paid_.clear();
    failures_.clear();
    listener_ = {};
}

void LocalStoreService::TickInitialization(float dt) {
    if (phase_ != Phase::Initializing) return;
    initElapsed_ += dt;
    // A delay of 0 is met by the first update after Initialize.
    if (initElapsed_ < settings.initializationDelay) return;
    const bool fails = settings.failureMode() == LocalStoreSettings::Failure::Initialization;
    if (fails || products_.empty()) {
        // The phase is set before the handler runs, so the handler may call Initialize to try
        // again and the new start is not overwritten.
        phase_ = Phase::Failed;
        const auto reason = fails ? LocalStoreInitializationFailure::PurchasingUnavailable
                                  : LocalStoreInitializationFailure::NoProductsAvailable;
        Log::Info("LocalStoreService : initialisation failed: ", ToString(reason));
        if (auto handler = listener_.onInitializeFailed) handler(reason);
        return;
    }
    // Being ready before onInitialized lets that handler start a purchase straight away.
    phase_ = Phase::Ready;
    Log::Info("LocalStoreService : ready with ", products_.size(), " products");
    for (auto& stored : StoredPendingPurchases()) {
        Log::Info("LocalStoreService : purchase ", stored.transactionId, " of ", stored.productId,
                  " was paid and not handed over; handing it over now");
        // These are queued and not delivered here, so the listener hears that the store is ready
        // before it is offered old purchases.
        paid_.push_back(std::move(stored));
    }
    if (auto handler = listener_.onInitialized) handler();
}

bool LocalStoreService::OpenCheckout(const LocalStoreProduct& product) {
    GameObject* go = nullptr;
    try {
        go = Instantiate(TemplateRef(viewTemplate));
    } catch (const std::exception& e) {
        // A template that fails to load leaves go null and is refused below, just like one without
        // a LocalCheckoutView.
        Log::Error("LocalStoreService : cannot show the checkout: ", e.what());
    }
    LocalCheckoutView* view = go ? go->GetComponent<LocalCheckoutView>() : nullptr;
    if (!view) {
        if (go) Destroy(go);
        return false;
    }
    gameObject()->world()->MakePersistent(go);
    view->Begin(product);
    view_ = view;
    checkoutProductId_ = product.id;
    return true;
}

void LocalStoreService::CloseCheckout() {
    if (view_) Destroy(view_->gameObject());
    view_ = nullptr;
}

void LocalStoreService::TickCheckout() {
    if (!purchaseInProgress()) return;
    // If the view has gone away by itself, the purchase counts as cancelled instead of waiting for
    // an answer that cannot come.
    const auto choice = view_ ? view_->TakeChoice() : LocalCheckoutView::Choice::Cancel;
    if (choice == LocalCheckoutView::Choice::None) return;
    // The id is taken out of the member before the outcome is recorded, and the local copy names
    // the product from here on.
    const std::string productId = std::exchange(checkoutProductId_, {});
    CloseCheckout();
    if (choice == LocalCheckoutView::Choice::Cancel)
        Fail(productId, LocalStorePurchaseFailure::UserCancelled);
    else if (settings.failureMode() == LocalStoreSettings::Failure::Purchase)
        Fail(productId, LocalStorePurchaseFailure::PaymentDeclined);
    else
        RecordPaid(productId);
}

// The payment is taken here: from now on the purchase must reach its buyer, whatever happens.
void LocalStoreService::RecordPaid(const std::string& productId) {
    // The counter is raised before use, so the first purchase of this service ends in "-1".
    LocalStorePurchase purchase{NewTransactionId(++transactionCount_), productId};
    if (PlayerPrefs::IsOpen()) {
        // The record is saved before the purchase is queued, so if the run ends before delivery,
        // the next initialization finds it.
        PlayerPrefs::SetString(kPendingPrefix + purchase.transactionId, productId);
        PlayerPrefs::Save();
    } else {
        Log::Error("LocalStoreService : no key-value store; purchase ", purchase.transactionId,
                   " is kept for this run only");
    }
    Log::Info("LocalStoreService : ", productId, " paid as purchase ", purchase.transactionId);
    paid_.push_back(std::move(purchase));
}

void LocalStoreService::DeliverPaid() {
    if (phase_ != Phase::Ready || paid_.empty()) return;
    std::vector<LocalStorePurchase> batch;
    // Purchases added while handlers run go to the emptied list and wait for the next update,
    // leaving this loop undisturbed.
    batch.swap(paid_);
    for (const auto& purchase : batch) Deliver(purchase);
}

void LocalStoreService::Deliver(const LocalStorePurchase& purchase) {
    // Working on a copy lets the handler replace the listener through Initialize while it is still
    // running.
    auto handler = listener_.processPurchase;
    if (!handler) {
        Log::Warn("LocalStoreService : nobody takes purchase ", purchase.transactionId, "; it stays pending");
        // The purchase has left paid_ by now, so a stored one is offered again after a later
        // initialization, not in the next update.
        return;
    }
    PlayerPrefs::Transaction event;  // the buyer's grant and the purchase's removal land together
    // With a result other than Complete the record stays until ConfirmPendingPurchase is called
    // with its id.
    if (handler(purchase) == LocalStoreProcessing::Complete) ConfirmPendingPurchase(purchase.transactionId);
}

void LocalStoreService::Fail(const std::string& productId, LocalStorePurchaseFailure reason) {
    const LocalStoreProduct* product = FindProduct(productId);
    // The product is copied, so the report survives a change of the product list before it is
    // raised. An unknown id gets a product with just the id filled in.
    failures_.emplace_back(product ? *product : LocalStoreProduct{productId, {}, {}, {}}, reason);
}

void LocalStoreService::DispatchFailures() {
    std::vector<std::pair<LocalStoreProduct, LocalStorePurchaseFailure>> batch;
    // A handler may start another purchase that fails at once; that failure goes to the emptied
    // list and is reported in the next update, not in an endless loop here.
    batch.swap(failures_);
    for (const auto& [product, reason] : batch)
        if (auto handler = listener_.onPurchaseFailed) handler(product, reason);
}

}  // namespace platform
