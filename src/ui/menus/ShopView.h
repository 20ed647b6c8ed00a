#pragma once
// The shop: coin packs (tab 0), guns (tab 1) and extra items (tab 2). Only one tab shows at a
// time; every hide resets the tabs, so the next opening starts on the coin packs unless a caller
// names a tab.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class UIAnimation;

class ShopView : public BaseView {
    ZINTRA_COMPONENT(ShopView)
public:
    static constexpr int kCoinPackTab = 0;
    static constexpr int kWeaponsTab = 1;
    static constexpr int kExtraWeaponsTab = 2;

    std::vector<platform::Ref<BaseView>> listTabViews;
    std::vector<platform::Ref<UIAnimation>> listButtonTab;
    // Tutorials started each time the shop opens, at the end of that frame.
    std::vector<platform::Ref<platform::GameObject>> listTutorial;
    // Dots on the tab buttons: 1 for the guns, 2 for the extra items (0 is not driven).
    std::vector<platform::Ref<platform::GameObject>> listNotificationObjects;
    int previousTabIndex = 0;

    void Show() override;
    void ShowView(int tabIndex);
    void OnTabButtonClick(int index);
    // The tab buttons' handlers.
    void OnCoinPackTabClick() { OnTabButtonClick(kCoinPackTab); }
    void OnWeaponsTabClick() { OnTabButtonClick(kWeaponsTab); }
    void OnExtraWeaponsTabClick() { OnTabButtonClick(kExtraWeaponsTab); }
    void Hide() override;
    void CheckForNotification();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Routine StartTutorialsAtEndOfFrame();
    bool IsTabShown(int index) const;
    void ShowTab(int index);
    void FocusTabButton(int index);
    void HideTab(int index);
};
