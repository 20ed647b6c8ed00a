/*
 * Makes the coin-pack purchase components known to the engine in one call. The type registry
 * receives the component classes, and the action registry ties text names to the methods they run.
 */
#include "services/IAPTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/LocalCheckoutView.h"
#include "platform/services/LocalStoreService.h"
#include "services/IAPManager.h"

void RegisterIAPTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<IAPManager>();
    TypeRegistry::Register<platform::LocalStoreService>();
    TypeRegistry::Register<platform::LocalCheckoutView>();

    using platform::ActionRegistry;
    // The text is the key and the compiler does not tie it to the method, so renaming the method
    // leaves the key unchanged and anything that uses the key must be kept in step by hand.
    ActionRegistry::Register<IAPManager>("PurchaseCoinPack1", &IAPManager::PurchaseCoinPack1);
    ActionRegistry::Register<IAPManager>("PurchaseCoinPack2", &IAPManager::PurchaseCoinPack2);
    ActionRegistry::Register<IAPManager>("PurchaseCoinPack3", &IAPManager::PurchaseCoinPack3);
    ActionRegistry::Register<platform::LocalCheckoutView>("OnBuyButtonClick",
                                                          &platform::LocalCheckoutView::OnBuyButtonClick);
    ActionRegistry::Register<platform::LocalCheckoutView>("OnCancelButtonClick",
                                                          &platform::LocalCheckoutView::OnCancelButtonClick);
}
