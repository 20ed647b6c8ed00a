/*
 * Enters the tutorial components in the platform's type registry and ties three handler names to
 * member functions in its action registry. Register only fills these tables and starts no
 * tutorial. It has to run before anything looks up one of these types or actions.
 */
#include "tutorial/TutorialTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "tutorial/AimTutorialStep.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/BasicTutorialManager.h"
#include "tutorial/EnableGameobjectStep.h"
#include "tutorial/EventOnCircleClickStep.h"
#include "tutorial/GoHomeStep.h"
#include "tutorial/GoToChairStep.h"
#include "tutorial/GoToTargetStep.h"
#include "tutorial/GoToTrainingStep.h"
#include "tutorial/GrenadeThrowStep.h"
#include "tutorial/HitEnemyStep.h"
#include "tutorial/MinimapIconHighlightTutorial.h"
#include "tutorial/MovementAndAimTutorialStep.h"
#include "tutorial/MovementTutorialStep.h"
#include "tutorial/SelectButtonStep.h"
#include "tutorial/StickKeyHint.h"
#include "tutorial/TutorialAnalyticsStep.h"
#include "tutorial/TutorialArena.h"
#include "tutorial/TutorialGuide.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialView.h"
#include "tutorial/WaitForTapStep.h"

namespace tutorial_types {

void Register() {
    using platform::ActionRegistry;
    using platform::TypeRegistry;
    // Each concrete class has its own line, and a base does not stand in for its subclass:
    // SelectButtonStep is listed beside EventOnCircleClickStep, which it extends. A new step needs
    // a line here as well as its include above.
    TypeRegistry::Register<TutorialManager>();
    TypeRegistry::Register<BaseTutorial>();
    TypeRegistry::Register<TutorialView>();
    TypeRegistry::Register<TutorialGuide>();
    // TutorialStep and TutorialStepWithView are absent from the list, as they serve as bases for
    // the steps that are.
    TypeRegistry::Register<WaitForTapStep>();
    TypeRegistry::Register<MinimapIconHighlightTutorial>();
    TypeRegistry::Register<EnableGameobjectStep>();
    TypeRegistry::Register<GoHomeStep>();
    TypeRegistry::Register<EventOnCircleClickStep>();
    TypeRegistry::Register<SelectButtonStep>();
    TypeRegistry::Register<MovementTutorialStep>();
    TypeRegistry::Register<AimTutorialStep>();
    TypeRegistry::Register<MovementAndAimTutorialStep>();
    TypeRegistry::Register<GrenadeThrowStep>();
    TypeRegistry::Register<HitEnemyStep>();
    TypeRegistry::Register<GoToTargetStep>();
    TypeRegistry::Register<GoToChairStep>();
    TypeRegistry::Register<GoToTrainingStep>();
    TypeRegistry::Register<TutorialAnalyticsStep>();
    TypeRegistry::Register<TutorialArena>();
    TypeRegistry::Register<StickKeyHint>();
    // The string is the key and the pointer is the function it leads to. Renaming the function in
    // code leaves the key as it was, while changing the string cuts off whatever still refers to
    // the old one.
    ActionRegistry::Register<TutorialView>("OnCircleClick", &TutorialView::OnCircleClick);
    ActionRegistry::Register<TutorialView>("OnTapHereToContinueClick",
                                           &TutorialView::OnTapHereToContinueClick);
    // BasicTutorialManager appears in this function for its tap handler alone.
    ActionRegistry::Register<BasicTutorialManager>("OnExtraTutorialTap",
                                                   &BasicTutorialManager::OnExtraTutorialTap);
}

}  // namespace tutorial_types
