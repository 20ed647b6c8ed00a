/*
 * Makes the in-level screens available by type and their button handlers by name. The types go in
 * first, then the handlers, view by view, each under a string that repeats its method's name. One
 * further action is global: it belongs to no view and looks the HUD up when it runs. Renaming a
 * method here leaves its string as it was, so the two have to be changed together with whatever
 * uses the name.
 */
#include "ui/gameplay/HudTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/gameplay/Crosshair.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayKeys.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/LevelInfoBanner.h"
#include "ui/gameplay/ReviveView.h"
#include "ui/gameplay/TouchJoysticks.h"
#include "ui/views/GameplayUIManager.h"

void RegisterHudTypes() {
    using platform::ActionRegistry;
    using platform::TypeRegistry;
    TypeRegistry::Register<GameplayView>();
    TypeRegistry::Register<LevelCompleteView>();
    TypeRegistry::Register<GameoverView>();
    TypeRegistry::Register<ReviveView>();
    TypeRegistry::Register<GamePauseView>();
    // From here to LevelInfoBanner the types are registered without any handler of their own.
    TypeRegistry::Register<Crosshair>();
    TypeRegistry::Register<TouchJoysticks>();
    TypeRegistry::Register<GameplayKeys>();
    TypeRegistry::Register<LevelInfoBanner>();

    ActionRegistry::Register<GameplayView>("OnPauseButtonClick", &GameplayView::OnPauseButtonClick);
    ActionRegistry::Register<GameplayView>("OnGunReloadButtonClick", &GameplayView::OnGunReloadButtonClick);
    ActionRegistry::Register<GameplayView>("OnChangeGunButtonClick", &GameplayView::OnChangeGunButtonClick);
    ActionRegistry::Register<GameplayView>("OnGrenadeButtonClick", &GameplayView::OnGrenadeButtonClick);
    ActionRegistry::Register<GameplayView>("OnHealthKitButtonClick", &GameplayView::OnHealthKitButtonClick);
    ActionRegistry::Register<GameplayView>("OnWonButtonClick", &GameplayView::OnWonButtonClick);
    ActionRegistry::Register<GameplayView>("OnLossButtonClick", &GameplayView::OnLossButtonClick);
    // Not a button handler by its name, but reachable in the same way; the global action below
    // ends in this same method.
    ActionRegistry::Register<GameplayView>("StartRescueTutorial", &GameplayView::StartRescueTutorial);
    // A level's template cannot point at the scene's HUD: this call reaches it through the registry.
    ActionRegistry::RegisterGlobal("GameplayUIManager.StartRescueTutorial", [] {
        // The lookup happens on each call, so nothing here holds on to a view that may be gone;
        // with no GameplayView found the action does nothing.
        if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->StartRescueTutorial();
    });

    // Handler names repeat between views: OnDoubleCoinButtonClick and OnShopButtonClick come again
    // for GameoverView, so the class given as template argument has to go with the name.
    ActionRegistry::Register<LevelCompleteView>("OnDoubleCoinButtonClick",
                                                &LevelCompleteView::OnDoubleCoinButtonClick);
    ActionRegistry::Register<LevelCompleteView>("OnNextButtonClick", &LevelCompleteView::OnNextButtonClick);
    ActionRegistry::Register<LevelCompleteView>("OnHomeButtonClick", &LevelCompleteView::OnHomeButtonClick);
    ActionRegistry::Register<LevelCompleteView>("OnShopButtonClick", &LevelCompleteView::OnShopButtonClick);

    ActionRegistry::Register<GameoverView>("OnDoubleCoinButtonClick", &GameoverView::OnDoubleCoinButtonClick);
    ActionRegistry::Register<GameoverView>("OnRetryButtonClick", &GameoverView::OnRetryButtonClick);
    // Registered without the On that the other button handlers carry, because the string follows
    // the method's name.
    ActionRegistry::Register<GameoverView>("HomeButtonClick", &GameoverView::HomeButtonClick);
    ActionRegistry::Register<GameoverView>("OnShopButtonClick", &GameoverView::OnShopButtonClick);

    ActionRegistry::Register<ReviveView>("OnCloseButtonClick", &ReviveView::OnCloseButtonClick);
    ActionRegistry::Register<ReviveView>("OnWatchADButtonClick", &ReviveView::OnWatchADButtonClick);
    ActionRegistry::Register<ReviveView>("OnCoinButtonClick", &ReviveView::OnCoinButtonClick);

    ActionRegistry::Register<GamePauseView>("OnResumeButtonClick", &GamePauseView::OnResumeButtonClick);
    ActionRegistry::Register<GamePauseView>("OnHomeButtonClick", &GamePauseView::OnHomeButtonClick);
    ActionRegistry::Register<GamePauseView>("OnSettingsButtonClick", &GamePauseView::OnSettingsButtonClick);
}
