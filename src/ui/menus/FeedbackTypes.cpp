/*
 * Enters the survey's view and its eight concrete panels in the type registry, and four of the
 * view's methods in the action registry under text keys.
 */
#include "ui/menus/FeedbackTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/menus/FeedbackQuestion1.h"
#include "ui/menus/FeedbackQuestion2.h"
#include "ui/menus/FeedbackQuestion3.h"
#include "ui/menus/FeedbackQuestion4.h"
#include "ui/menus/FeedbackQuestion5.h"
#include "ui/menus/FeedbackQuestion6.h"
#include "ui/menus/FeedbackQuestion7.h"
#include "ui/menus/FeedbackQuestion8.h"
#include "ui/menus/FeedbackView.h"

void RegisterFeedbackTypes() {
    using platform::TypeRegistry;
    // The shared bases FeedbackQuestion, FeedbackChoiceQuestion and FeedbackTextQuestion are not
    // entered here; a new concrete panel needs a line of its own.
    TypeRegistry::Register<FeedbackView>();
    TypeRegistry::Register<FeedbackQuestion1>();
    TypeRegistry::Register<FeedbackQuestion2>();
    TypeRegistry::Register<FeedbackQuestion3>();
    TypeRegistry::Register<FeedbackQuestion4>();
    TypeRegistry::Register<FeedbackQuestion5>();
    TypeRegistry::Register<FeedbackQuestion6>();
    TypeRegistry::Register<FeedbackQuestion7>();
    TypeRegistry::Register<FeedbackQuestion8>();

    using platform::ActionRegistry;
    // The keys are plain strings that the compiler does not compare with the method names, so a
    // renamed method keeps its old key until the text is changed as well.
    ActionRegistry::Register<FeedbackView>("OnNext", &FeedbackView::OnNext);
    ActionRegistry::Register<FeedbackView>("OnPrevious", &FeedbackView::OnPrevious);
    ActionRegistry::Register<FeedbackView>("OnClaim", &FeedbackView::OnClaim);
    ActionRegistry::Register<FeedbackView>("OnCloseButtonCLick", &FeedbackView::OnCloseButtonCLick);
}
