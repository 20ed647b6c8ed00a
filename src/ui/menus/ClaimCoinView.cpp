/*
 * Shows a coin amount with a title and message, and closes when the player claims it. The
 * three-argument Show fills the texts, registers the back button and gives the claim button the
 * input selection. Both the button and backing out reach OnClaimButtonClick, which starts the top
 * bar's coin animation and then calls Hide.
 */
#include "ui/menus/ClaimCoinView.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/BackButtonStack.h"
#include "ui/views/GlobalUIManager.h"

void ClaimCoinView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textTitle", textTitle);
    v("textMessage", textMessage);
    v("textCoin", textCoin);
}

void ClaimCoinView::Show(int coinCount, const std::string& sTitle, const std::string& sMessage) {
    ShowView(coinCount);
    if (textTitle) textTitle->text = sTitle;
    if (textMessage) textMessage->text = sMessage;
    BaseView::Show();
    // Backing out still claims: the coins are already in the record.
    BackButtonStack::Push(this, [this] { OnClaimButtonClick(); });
    if (auto* events = platform::EventSystem::Current())
        if (auto* claim = transform()->Find("Panel/ClaimButton"))
            events->SetSelectedGameObject(claim->gameObject());
}

void ClaimCoinView::ShowView(int coinCount) {
    if (textCoin) textCoin->text = std::to_string(coinCount);
}

void ClaimCoinView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void ClaimCoinView::OnClaimButtonClick() {
    // Without a manager or top bar only the animation is skipped; the view still closes. Calling
    // Hide directly closes it with no animation.
    if (GlobalUIManager::_instance)
        if (auto* topbar = GlobalUIManager::_instance->GetView<TopbarView>()) topbar->StartCoinAnimation();
    Hide();
}
