/*
 * Enters the rest area's classes in the type registry, one call per class, and then ties handler
 * names to member functions in the action registry. Both halves work at the level of classes, so
 * no instance has to exist when this runs.
 */
#include "restarea/RestAreaTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "restarea/BarInteraction.h"
#include "restarea/BarMan.h"
#include "restarea/ChairInteraction.h"
#include "restarea/ChairInteractionTrigger.h"
#include "restarea/ChairInteractionView.h"
#include "restarea/FoodItemView.h"
#include "restarea/FoodSelectionView.h"
#include "restarea/GunChangeTrigger.h"
#include "restarea/LeaveRestAreaTrigger.h"
#include "restarea/MusicCreditView.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaNPC.h"
#include "restarea/RestAreaTutorialMark.h"
#include "restarea/RestAreaUIManager.h"
#include "restarea/TrainingInteraction.h"

// Taking a member function's address needs the full class definition, so forward declarations
// would not do for the handlers below.
void RegisterRestAreaTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<RestArea>();
    TypeRegistry::Register<RestAreaUIManager>();
    TypeRegistry::Register<BarMan>();
    TypeRegistry::Register<BarInteraction>();
    TypeRegistry::Register<ChairInteraction>();
    TypeRegistry::Register<TrainingInteraction>();
    // This class has no include of its own above; its definition comes in through one of the other
    // headers, so trimming those includes can break this line.
    TypeRegistry::Register<InteractionTrigger>();
    TypeRegistry::Register<ChairInteractionTrigger>();
    TypeRegistry::Register<LeaveRestAreaTrigger>();
    TypeRegistry::Register<GunChangeTrigger>();
    TypeRegistry::Register<RestAreaChair>();
    TypeRegistry::Register<RestAreaNPC>();
    TypeRegistry::Register<FoodSelectionView>();
    TypeRegistry::Register<FoodItemView>();
    TypeRegistry::Register<MusicCreditView>();
    TypeRegistry::Register<ChairInteractionView>();
    TypeRegistry::Register<RestAreaTutorialMark>();

    using platform::ActionRegistry;
    // Each handler is entered under its class and a plain string. The compiler checks the member
    // pointer but not the string, so renaming a method forces an edit to the pointer and leaves
    // the name as it was. Whatever refers to the handler by name has to agree with the string.
    ActionRegistry::Register<RestAreaUIManager>("OnLeave", &RestAreaUIManager::OnLeave);
    ActionRegistry::Register<FoodSelectionView>("OnClose", &FoodSelectionView::OnClose);
    ActionRegistry::Register<FoodItemView>("OnBuy", &FoodItemView::OnBuy);
    ActionRegistry::Register<FoodSelectionView>("OnBuyFoodFromTutorial",
                                                &FoodSelectionView::OnBuyFoodFromTutorial);
    ActionRegistry::Register<MusicCreditView>("OnClick", &MusicCreditView::OnClick);
    ActionRegistry::Register<ChairInteractionView>("OnSit", &ChairInteractionView::OnSit);
    ActionRegistry::Register<ChairInteractionView>("OnOrderFood", &ChairInteractionView::OnOrderFood);
    ActionRegistry::Register<ChairInteractionView>("OnStand", &ChairInteractionView::OnStand);
}
