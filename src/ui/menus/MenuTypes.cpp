/*
 * Enters the main menu's view types and their button handlers in the platform's registries, where
 * templates and scenes find them by name. Types go to TypeRegistry, and handlers to ActionRegistry
 * as a pair of text name and member function. The shop, feedback and settings menus add their
 * entries through functions of their own, called at the end, so one call covers the whole menu.
 */
#include "ui/menus/MenuTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/menus/ClaimCoinView.h"
#include "ui/menus/FeedbackTypes.h"
#include "ui/menus/MainView.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/menus/NpcComfirmationView.h"
#include "ui/menus/RateusView.h"
#include "ui/menus/SettingsTypes.h"
#include "ui/menus/ShopTypes.h"
#include "ui/menus/SpinWheel.h"
#include "ui/menus/SpinWheelView.h"
#include "ui/menus/TopbarView.h"

void RegisterMainMenuTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<MainView>();
    TypeRegistry::Register<TopbarView>();
    TypeRegistry::Register<NoEnergyView>();
    TypeRegistry::Register<NpcComfirmationView>();
    TypeRegistry::Register<ClaimCoinView>();
    TypeRegistry::Register<RateusView>();
    TypeRegistry::Register<SpinWheel>();
    TypeRegistry::Register<SpinWheelView>();

    using platform::ActionRegistry;
    // The compiler checks the member pointer but not the text beside it. The text has to match
    // what templates and scenes use letter for letter, odd spellings included, so renaming a
    // handler means changing both sides together.
    ActionRegistry::Register<MainView>("OnStartButtonClick", &MainView::OnStartButtonClick);
    ActionRegistry::Register<MainView>("OnWeaponButtonClcik", &MainView::OnWeaponButtonClcik);
    ActionRegistry::Register<MainView>("OnShopButtonClcik", &MainView::OnShopButtonClcik);
    ActionRegistry::Register<MainView>("OnSettingButtonClick", &MainView::OnSettingButtonClick);
    ActionRegistry::Register<MainView>("OnAdButtonClick", &MainView::OnAdButtonClick);
    ActionRegistry::Register<MainView>("OnZoneScreenButtonClick", &MainView::OnZoneScreenButtonClick);
    ActionRegistry::Register<MainView>("OnRestArea", &MainView::OnRestArea);
    ActionRegistry::Register<MainView>("OnQuitButtonClick", &MainView::OnQuitButtonClick);
    ActionRegistry::Register<MainView>("OnShareButtonClick", &MainView::OnShareButtonClick);
    ActionRegistry::Register<MainView>("OnFeedback", &MainView::OnFeedback);
    ActionRegistry::Register<MainView>("OnSpinWheelButtonClick", &MainView::OnSpinWheelButtonClick);
    // Registered in every build; it is MainView that switches off the customLevelLoadObjects in a
    // production build.
    ActionRegistry::Register<MainView>("SetCustomLevelData", &MainView::SetCustomLevelData);
    // MainView registers the same name; the type argument tells the two handlers apart.
    ActionRegistry::Register<TopbarView>("OnShopButtonClcik", &TopbarView::OnShopButtonClcik);
    ActionRegistry::Register<NoEnergyView>("OnAd", &NoEnergyView::OnAd);
    ActionRegistry::Register<NoEnergyView>("OnRestArea", &NoEnergyView::OnRestArea);
    ActionRegistry::Register<NoEnergyView>("OnClose", &NoEnergyView::OnClose);
    ActionRegistry::Register<NpcComfirmationView>("OnOkButtonoClick", &NpcComfirmationView::OnOkButtonoClick);
    ActionRegistry::Register<NpcComfirmationView>("OnShopButtonClick",
                                                  &NpcComfirmationView::OnShopButtonClick);
    ActionRegistry::Register<ClaimCoinView>("OnClaimButtonClick", &ClaimCoinView::OnClaimButtonClick);
    ActionRegistry::Register<RateusView>("OnRateNowButtonClick", &RateusView::OnRateNowButtonClick);
    ActionRegistry::Register<RateusView>("OnLaterButtonClick", &RateusView::OnLaterButtonClick);
    ActionRegistry::Register<SpinWheelView>("OnSpinButtonClick", &SpinWheelView::OnSpinButtonClick);
    ActionRegistry::Register<SpinWheelView>("OnWatchAdButtonClick", &SpinWheelView::OnWatchAdButtonClick);
    ActionRegistry::Register<SpinWheelView>("OnBackButtonClick", &SpinWheelView::OnBackButtonClick);
    // A new handler for one of these three menus belongs in that menu's own function, not in the
    // list above.
    RegisterShopTypes();
    RegisterFeedbackTypes();
    RegisterSettingsTypes();
}
