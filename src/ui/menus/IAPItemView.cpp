/*
 * Fills a shop row from the pack data and follows a purchase that the row has started. OnClick
 * raises isRunning and the loading view; a success or cancel event from IAPManager then ends the
 * wait through EndPurchase. Each enabled row hears these events, so isRunning tells a row whether
 * the outcome concerns it.
 */
#include "ui/menus/IAPItemView.h"

#include "core/ProductData.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "services/IAPManager.h"
#include "ui/menus/LoadingView.h"
#include "ui/menus/ShopRowFlow.h"
#include "ui/views/GlobalUIManager.h"

void IAPItemView::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("productType", productType);
    v("coinReward", coinReward);
    v("isRunning", isRunning);
    v("textCoinReward", textCoinReward);
    v("textPrice", textPrice);
    v("textTitle", textTitle);
}

void IAPItemView::OnEnable() {
    ShowPackDetails();
    IAPManager::OnPurchaseSuccess.Add(this, &IAPItemView::OnPurchaseSuccess);
    IAPManager::OnPurchaseCancel.Add(this, &IAPItemView::OnPurchaseCancel);
}

void IAPItemView::OnDisable() {
    IAPManager::OnPurchaseSuccess.Remove(this, &IAPItemView::OnPurchaseSuccess);
    IAPManager::OnPurchaseCancel.Remove(this, &IAPItemView::OnPurchaseCancel);
    // A shop closed mid-purchase hears no outcome; the loading view must not stay up waiting.
    if (isRunning) EndPurchase();
}

void IAPItemView::ShowPackDetails() {
    if (!IAPManager::Instance) return;
    // The first pack of this type wins; when none matches, the row keeps the texts it had.
    for (const ProductData& pack : IAPManager::Instance->Products()) {
        if (pack.type != productType) continue;
        coinReward = pack.coinReward;
        ShopRowFlow::SetText(textCoinReward, std::to_string(coinReward));
        ShopRowFlow::SetText(textPrice, pack.priceText);
        ShopRowFlow::SetText(textTitle, pack.title);
        return;
    }
}

void IAPItemView::OnClick() {
    if (isRunning) return;
    // Set before PurchaseProduct is called, so that an outcome reported during that call is not
    // ignored by the handlers.
    isRunning = true;
    if (auto* loading = GlobalUIManager::Find<LoadingView>()) loading->Show();
    const bool started = IAPManager::Instance && IAPManager::Instance->PurchaseProduct(productType);
    // A purchase that cannot start has no outcome to wait for.
    if (!started) OnPurchaseCancel();
}

void IAPItemView::OnPurchaseSuccess(const ProductData& productData) {
    if (!isRunning) return;
    EndPurchase();
    // The wait is over whichever pack arrived, but the message appears only for this row's own
    // type.
    if (productData.type == productType) ShopRowFlow::ShowMessage(kPurchaseSuccess, kMessageTime);
}

void IAPItemView::OnPurchaseCancel() {
    // If a cancel already came during PurchaseProduct, the direct call from OnClick stops here and
    // no second message is shown.
    if (!isRunning) return;
    EndPurchase();
    ShopRowFlow::ShowMessage(kPurchaseFailed, kMessageTime);
}

void IAPItemView::EndPurchase() {
    isRunning = false;
    if (auto* loading = GlobalUIManager::Find<LoadingView>()) loading->Hide();
}
