#pragma once
// A coin gift: the amount with a title and a message. The caller has already added the coins;
// claiming only counts the top bar up to the new total.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class ClaimCoinView : public BaseView {
    ZINTRA_COMPONENT(ClaimCoinView)
public:
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Text> textCoin;

    using BaseView::Show;
    void Show(int coinCount, const std::string& sTitle, const std::string& sMessage);
    void ShowView(int coinCount);
    void Hide() override;
    void OnClaimButtonClick();

    void Fields(platform::FieldVisitor& v) override;
};
