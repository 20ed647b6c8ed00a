/*
 * Loads the popup templates through the asset database and works them as a player would, by
 * pressing the buttons found at their paths. Load puts a popup under the canvas, registers it with
 * a manager and checks that it starts hidden and has an animation group. Because of that group a
 * closed popup stays active while it fades, so the tests run another half second before they
 * expect it gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/runner/EngineSetup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"
#include "ui/gameplay/ClaimPopupView.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/EnemyIntroView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/views/ButtonAnimation.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIAnimationGroup.h"

using namespace platform;

namespace {

// The shipped popup templates, under a canvas, registered with a global view manager.
class PopupTemplatesTest : public zintra_test::WorldTest {
protected:
    PopupTemplatesTest() {
        // Types are registered before Load instantiates a template, whose components need them to
        // be known.
        RegisterEngineTypes();
        RegisterViewTypes();
        canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    ~PopupTemplatesTest() override { Time::timeScale = 1; }

    template <class V> V* Load(const std::string& name) {
        GameObject* go =
            Instantiate(*AssetDatabase::LoadTemplate("templates/ui/" + name + ".json"), canvas->transform());
        GameObject* managers = world->CreateGameObject("GlobalUI");
        // The manager's object is off while its list is filled, so the manager starts up with the
        // view already in it; on an active object it could start with an empty list.
        managers->SetActive(false);
        auto* manager = managers->AddComponent<GlobalUIManager>();
        manager->views = {go->GetComponent<V>()};
        managers->SetActive(true);
        V* view = manager->GetView<V>();
        EXPECT_NE(view, nullptr);
        EXPECT_FALSE(view->IsActive()) << name << " starts hidden";
        EXPECT_NE(view->uiAnimationGroup, nullptr) << name << " animates in and out";
        return view;
    }
    // Finds a button and also checks that it has a ButtonAnimation with its data linked, so each
    // press in the tests covers that part of the template too.
    static Button* ButtonAt(BaseView* view, const std::string& path) {
        Transform* t = view->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return nullptr;
        auto* anim = t->GetComponent<ButtonAnimation>();
        EXPECT_NE(anim, nullptr) << path;
        EXPECT_TRUE(anim && anim->data) << path;
        return t->GetComponent<Button>();
    }

    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(PopupTemplatesTest, TheConfirmationAnswersThroughItsButtonsAndFadesOutWhilePaused) {
    auto* view = Load<ConfirmationView>("ConfirmationView");
    int yes = 0;
    Time::timeScale = 0;  // popups must work over the pause view
    view->Show(
        "Are you sure you want to exit the rest area?", [&] { ++yes; }, nullptr);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(view->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(view->uiAnimationGroup->IsAllAnimationDone());

    ButtonAt(view, "Panel/Yes")->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(view->IsActive()) << "fading out";
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());

    // Both callbacks are null this time: No must still close the popup when there is nothing to
    // call.
    view->Show("Would you like to watch a video for gameplay help?", nullptr, nullptr);
    RunFor(0.5);
    ButtonAt(view, "Panel/No")->Press();
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(PopupTemplatesTest, TheMessagePopupFitsItsBackgroundAndHidesAfterItsTime) {
    auto* view = Load<MessagePopupView>("MessagePopupView");
    view->ShowView("You have already completed this level", 1.5f);
    Frames(1);
    EXPECT_NEAR(RectTransform::Of(view->imageParent->gameObject())->rect().width(),
                view->textPopupDetail->PreferredSize().x + 40, 1e-3f);
    // The first run uses up the message's own 1.5 s, the second leaves time for the fade.
    RunFor(1.5);
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(PopupTemplatesTest, TheClaimPopupButtonsAreWired) {
    auto* view = Load<ClaimPopupView>("ClaimPopupView");
    int shop = 0;
    view->ShowMessage("Shotgun is now available in the shop", "icon_star", [&] { ++shop; });
    RunFor(0.5);
    ButtonAt(view, "Panel/GoToShopButton")->Press();
    EXPECT_EQ(shop, 1);
    RunFor(0.5);
    // This callback would count too, so shop staying at 1 shows that the OK button closes the
    // popup without going to the shop.
    view->ShowMessage("Grenade", "icon_grenade", [&] { ++shop; });
    RunFor(0.5);
    ButtonAt(view, "Panel/MessageOkButton")->Press();
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(shop, 1);
}

TEST_F(PopupTemplatesTest, TheEnemyIntroductionKnowsEveryTreeDrivenKindAndClosesWithItsButton) {
    auto* view = Load<EnemyIntroView>("EnemyIntroView");
    // The value none ends the enumeration, so the loop covers each kind before it, and a kind
    // added ahead of none is tested without a change here.
    for (int kind = 0; kind < static_cast<int>(BehaviourAllClassEnemyType::none); ++kind) {
        const auto type = static_cast<BehaviourAllClassEnemyType>(kind);
        view->ShowView(type);
        ASSERT_TRUE(view->IsActive()) << EnumName(type);
        EXPECT_FALSE(view->textEnemyName->text.empty());
        EXPECT_FALSE(view->textEnemyDescription->text.empty());
        EXPECT_EQ(Time::timeScale, 0);
        RunFor(0.5);
        ButtonAt(view, "Panel/Hide")->Press();
        // Time runs again as soon as the button is pressed, while the popup is still fading; the
        // next kind is shown only after it has gone.
        EXPECT_EQ(Time::timeScale, 1);
        RunFor(0.5);
        EXPECT_FALSE(view->IsActive());
    }
}
