#pragma once
// Offered once per level on the first defeat: revive for an ad or for coins, or give up.
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class ReviveView : public BaseView {
    ZINTRA_COMPONENT(ReviveView)
public:
    platform::Ref<platform::Text> textCoins;
    int reviveCoin = 100;
    // Open and waiting for a choice; cleared by the first revive or by closing.
    bool isOffered = false;

    void Show() override;
    void Hide() override;
    void RevivePlayer();

    void OnCloseButtonClick();
    void OnWatchADButtonClick();
    void OnCoinButtonClick();

    void Fields(platform::FieldVisitor& v) override;
};
