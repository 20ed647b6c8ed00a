/*
 * Puts a product on the checkout screen and holds the player's answer until the store collects it.
 * Begin clears the old answer and fills in the texts, a button press records a choice, and
 * TakeChoice hands it over and makes room for a new one.
 */
#include "platform/services/LocalCheckoutView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {

void LocalCheckoutView::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("textTitle", textTitle);
    v("textDescription", textDescription);
    v("textPrice", textPrice);
    v("buyButton", buyButton);
    v("cancelButton", cancelButton);
}

void LocalCheckoutView::Begin(const LocalStoreProduct& product) {
    // A choice left from an earlier product would otherwise be taken as the answer to this one.
    choice_ = Choice::None;
    if (textTitle) textTitle->text = product.title;
    if (textDescription) textDescription->text = product.description;
    if (textPrice) textPrice->text = BuyText(product.priceText);
    if (buyButton)
        if (EventSystem* events = EventSystem::Current())
            events->SetSelectedGameObject(buyButton->gameObject());
}

std::string LocalCheckoutView::BuyText(const std::string& priceText) {
    // A price text of "$1.99" reads "BUY FOR $1.99"; an empty one leaves plain "BUY".
    return priceText.empty() ? "BUY" : "BUY FOR " + priceText;
}

// A second press (a double click, Buy then Cancel) cannot change or repeat the first choice.
void LocalCheckoutView::OnBuyButtonClick() {
    if (choice_ == Choice::None) choice_ = Choice::Buy;
}

void LocalCheckoutView::OnCancelButtonClick() {
    if (choice_ == Choice::None) choice_ = Choice::Cancel;
}

LocalCheckoutView::Choice LocalCheckoutView::TakeChoice() {
    const Choice choice = choice_;
    // Once the choice is taken, the buttons can record again.
    if (choice != Choice::None) choice_ = Choice::None;
    return choice;
}

}  // namespace platform
