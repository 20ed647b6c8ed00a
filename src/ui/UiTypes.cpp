/*
 * Fills two registries in one pass: first the component types that templates and scenes name, then
 * the methods that buttons and events call by string. Both have to be filled before data using
 * those names is read. An action is bound to a type and a name together, so the same name can
 * stand under several types.
 */
#include "ui/UiTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/gameplay/ClaimPopupView.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/EnemyIntroView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/gameplay/TextWriterManager.h"
#include "ui/gameplay/WeaponLowAmmoItem.h"
#include "ui/gameplay/WeaponRecommendationView.h"
#include "ui/views/AnimateScale.h"
#include "ui/views/ArrowTilingAnimation.h"
#include "ui/views/BaseView.h"
#include "ui/views/ButtonAnimation.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/MoveAnimation.h"
#include "ui/views/OffsetChangeOverTime.h"
#include "ui/views/ParticleMoveAnimation.h"
#include "ui/views/SpriteSheetAnimation.h"
#include "ui/views/UIAnimation.h"
#include "ui/views/UIAnimationGroup.h"
#include "ui/views/UIManager.h"

// Records (AnimationOutData, UIAnimationGroupData, ButtonClickAnimationData, EnemyIntroDetailsData)
// need no entry: they are read through the fields of the components that hold them.
void RegisterViewTypes() {
    using platform::TypeRegistry;
    // Each component needs its own line, base classes included; registering a derived view does
    // not enter BaseView here.
    TypeRegistry::Register<BaseView>();
    TypeRegistry::Register<UIManager>();
    TypeRegistry::Register<GlobalUIManager>();
    TypeRegistry::Register<GameplayUIManager>();
    TypeRegistry::Register<UIAnimation>();
    TypeRegistry::Register<UIAnimationGroup>();
    TypeRegistry::Register<ButtonAnimation>();
    TypeRegistry::Register<AnimateScale>();
    TypeRegistry::Register<ParticleMoveAnimation>();
    TypeRegistry::Register<SpriteSheetAnimation>();
    TypeRegistry::Register<OffsetChangeOverTime>();
    TypeRegistry::Register<ArrowTilingAnimation>();
    TypeRegistry::Register<MoveAnimation>();
    TypeRegistry::Register<MessagePopupView>();
    TypeRegistry::Register<ConfirmationView>();
    TypeRegistry::Register<ClaimPopupView>();
    TypeRegistry::Register<EnemyIntroView>();
    TypeRegistry::Register<TextWriterManager>();
    TypeRegistry::Register<WeaponRecommendationView>();
    TypeRegistry::Register<WeaponLowAmmoItem>();

    // What buttons and editor-bound events may call by name.
    using platform::ActionRegistry;
    // Show and Hide are virtual, so a call through these pointers runs the derived view's
    // override, with whatever it adds to opening or closing.
    ActionRegistry::Register<BaseView>("Show", &BaseView::Show);
    ActionRegistry::Register<BaseView>("Hide", &BaseView::Hide);
    // The string is what configured buttons refer to. The C++ method can be renamed freely, but
    // changing the string breaks the buttons that use it. ConfirmationView's Show with a message
    // and callbacks is absent because a button has no such arguments to give; it is called from
    // code.
    ActionRegistry::Register<ConfirmationView>("OnYesClick", &ConfirmationView::OnYesClick);
    ActionRegistry::Register<ConfirmationView>("OnNoClick", &ConfirmationView::OnNoClick);
    ActionRegistry::Register<ClaimPopupView>("OnMessageOkButton", &ClaimPopupView::OnMessageOkButton);
    ActionRegistry::Register<ClaimPopupView>("OnGoToShopButtonClick", &ClaimPopupView::OnGoToShopButtonClick);
    // Closing this view must also release its time freeze, which its own Hide does.
    ActionRegistry::Register<EnemyIntroView>("Hide", &EnemyIntroView::Hide);
    // These names contain "Button" where ConfirmationView's do not, so a button configured for one
    // view cannot be copied to the other unchanged.
    ActionRegistry::Register<WeaponRecommendationView>("OnYesButtonClick",
                                                       &WeaponRecommendationView::OnYesButtonClick);
    ActionRegistry::Register<WeaponRecommendationView>("OnNoButtonClick",
                                                       &WeaponRecommendationView::OnNoButtonClick);
    // In and out are separate actions, as with ScaleIn and ScaleOut below, so a button picks the
    // direction by name.
    ActionRegistry::Register<UIAnimationGroup>("PlayGroupIn", &UIAnimationGroup::PlayGroupIn);
    ActionRegistry::Register<UIAnimationGroup>("PlayGroupOut", &UIAnimationGroup::PlayGroupOut);
    ActionRegistry::Register<AnimateScale>("ScaleIn", &AnimateScale::ScaleIn);
    ActionRegistry::Register<AnimateScale>("ScaleOut", &AnimateScale::ScaleOut);
}
