#pragma once
// The full-screen checkout the local store shows in place of the platform's purchase sheet: the
// pack, what it holds, its price, Buy and Cancel. The store drives it; the view only shows the
// product and notes what the player chose.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalStoreTypes.h"

namespace platform {

class Text;
class Button;

class LocalCheckoutView final : public Component {
    ZINTRA_COMPONENT(LocalCheckoutView)
public:
    enum class Choice { None, Buy, Cancel };

    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Text> textPrice;
    Ref<Button> buyButton;
    Ref<Button> cancelButton;

    void Fields(FieldVisitor& v) override;

    // Shows `product` and selects Buy for keyboard and pad.
    void Begin(const LocalStoreProduct& product);
    // What the Buy button reads for a price.
    static std::string BuyText(const std::string& priceText);

    // Button handlers.
    void OnBuyButtonClick();
    void OnCancelButtonClick();

    // The player's choice since the last look (given once; the first choice holds).
    Choice TakeChoice();

private:
    Choice choice_ = Choice::None;
};

}  // namespace platform
