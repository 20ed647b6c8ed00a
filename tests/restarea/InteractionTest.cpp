// The rest area's interactions: one at a time, the chairs with and without guests, sitting down with
// food brought to the table, and the two ways out.
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Joystick.h"
#include "restarea/BarInteraction.h"
#include "restarea/ChairInteraction.h"
#include "restarea/ChairInteractionTrigger.h"
#include "restarea/ChairInteractionView.h"
#include "restarea/InteractionTrigger.h"
#include "restarea/LeaveRestAreaTrigger.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaNPC.h"
#include "restarea/RestAreaTestKit.h"
#include "ui/gameplay/ConfirmationView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"

namespace zintra_test {
namespace {

// Plays the rest area by calling zone triggers, view callbacks and buttons directly, without
// walking the character there. The tests share the Roam visit made in SetUp and read the result
// mostly from Area()->currentBaseInteraction, the single slot that is null while nothing runs. A
// zone's StartTrigger fills the slot and its EndTrigger or the chair's OnStand empties it, so the
// steps inside a test depend on their order: the bar can start only once the chair has let go.
class InteractionTest : public RestAreaTest {
protected:
    void SetUp() override { Visit(RestAreaVisitReason::Roam); }
    InteractionTrigger* BarZone() { return At<InteractionTrigger>("Bar/Zone"); }
    // A chair with or without a guest.
    ChairInteractionTrigger* ChairZone(bool withGuest) {
        // Picks by occupancy instead of by name, so the tests need no fixed seating. The first
        // match in list order wins, and null comes back when no chair fits.
        for (auto& chair : Area()->chairs)
            if (chair->IsOccupied() == withGuest)
                return chair->transform()->Find("Trigger")->GetComponent<ChairInteractionTrigger>();
        return nullptr;
    }
    ChairInteractionView* ChairView() { return RestAreaUIManager::Find<ChairInteractionView>(); }
    platform::Joystick* MoveStick() {
        return GameplayUIManager::Find<GameplayView>()->playerMovementJoyStick.get();
    }
};

TEST_F(InteractionTest, OneInteractionRunsAtATimeAndOnlyItsOwnZoneEndsIt) {
    ChairInteractionTrigger* chair = ChairZone(false);
    ASSERT_NE(chair, nullptr);
    chair->StartTrigger();
    EXPECT_EQ(Area()->currentBaseInteraction, Area()->chairInteraction);
    ChairView()->OnSit();
    // The bar's zone is entered while the character is seated. Half a second then passes, so that
    // a late takeover or a menu opening with a delay would show as well.
    BarZone()->StartTrigger();
    RunFor(0.5);
    EXPECT_EQ(Area()->currentBaseInteraction, Area()->chairInteraction) << "the bar waits";
    EXPECT_FALSE(Menu()->IsActive());
    BarZone()->EndTrigger();
    EXPECT_EQ(Area()->currentBaseInteraction, Area()->chairInteraction) << "leaving the bar ends nothing";
    // The bar was refused, so it has nothing to end and OnEnd reports false.
    EXPECT_FALSE(Area()->barInteraction->OnEnd());
    // Standing empties the slot without an EndTrigger from the chair's zone. The bar's earlier
    // StartTrigger was not queued, so the zone has to be triggered again below.
    ChairView()->OnStand();
    EXPECT_EQ(Area()->currentBaseInteraction, nullptr);
    BarZone()->StartTrigger();
    EXPECT_EQ(Area()->currentBaseInteraction, Area()->barInteraction);
    EXPECT_TRUE(Menu()->IsActive());
    BarZone()->EndTrigger();
    // The menu gets half a second to close before it is checked.
    RunFor(0.5);
    EXPECT_FALSE(Menu()->IsActive()) << "walking away closes the menu";
    EXPECT_FALSE(Area()->barInteraction->isRunning);
}

TEST_F(InteractionTest, AChairWithAGuestStartsNothing) {
    ChairInteractionTrigger* taken = ChairZone(true);
    ASSERT_NE(taken, nullptr) << "a weekday seats at least three guests";
    taken->StartTrigger();
    EXPECT_EQ(Area()->currentBaseInteraction, nullptr);
    EXPECT_FALSE(ChairView()->IsActive());
    // The link between guest and chair runs both ways, the chair's npc and the guest's chair, and
    // the two must agree.
    RestAreaNPC* guest = taken->chair->npc.get();
    EXPECT_EQ(guest->chair, taken->chair);
    EXPECT_NEAR(glm::distance(guest->transform()->position(), taken->chair->sitPointForNpc->position()), 0,
                1e-4);
}

TEST_F(InteractionTest, SittingFreezesTheCharacterAtTheSeatAndFoodComesToTheTable) {
    ChairInteractionTrigger* zone = ChairZone(false);
    RestAreaChair* chair = zone->chair.get();
    zone->StartTrigger();
    ASSERT_TRUE(ChairView()->IsActive());
    // The view has two halves, with Sit in the first and OrderFood and Stand in the second. Press
    // fails on a hidden button, so each press below also proves that its half is showing.
    EXPECT_TRUE(ChairView()->goBeforeSit->activeSelf());
    EXPECT_FALSE(ChairView()->goAfterSit->activeSelf());
    Press("RestAreaCanvas/ChairInteractionView/BeforeSit/Sit");
    EXPECT_TRUE(ChairView()->goAfterSit->activeSelf());
    // Movement is cut off twice: the controller is disabled and the movement stick is hidden.
    EXPECT_FALSE(Character()->_characterController->enabled());
    EXPECT_FALSE(MoveStick()->gameObject()->activeSelf());
    const platform::Vector3 seat = chair->sitPointForPlayer->position();
    Frames(30);
    EXPECT_NEAR(glm::distance(Character()->transform()->position(), seat), 0, 1e-3)
        << "nothing moves it off the seat";

    Press("RestAreaCanvas/ChairInteractionView/AfterSit/OrderFood");
    ASSERT_TRUE(Menu()->IsActive());
    // Ordering from the chair opens the same menu as the bar, but the dish goes to the chair's
    // foodServePoint.
    Press("RestAreaCanvas/FoodSelectionView/Panel/Items/FoodItem_2/Buy");
    ASSERT_TRUE(chair->servedFood);
    EXPECT_NEAR(glm::distance(chair->servedFood->transform()->position(), chair->foodServePoint->position()),
                0, 1e-4);
    EXPECT_FALSE(BarMan::Instance->servedFood) << "served at the table, not on the counter";
    // Kept for its address alone. The first dish may be gone once the second is served, so this
    // pointer must not be dereferenced later.
    platform::GameObject* first = chair->servedFood.get();
    Press("RestAreaCanvas/ChairInteractionView/AfterSit/OrderFood");
    Press("RestAreaCanvas/FoodSelectionView/Panel/Items/FoodItem_1/Buy");
    Frames(1);
    EXPECT_NE(chair->servedFood.get(), first) << "the new dish replaces the old one";

    // Standing up undoes both locks and places the character at the chair's stand point.
    Press("RestAreaCanvas/ChairInteractionView/AfterSit/Stand");
    EXPECT_TRUE(Character()->_characterController->enabled());
    EXPECT_NEAR(glm::distance(Character()->transform()->position(), chair->standPointForPlayer->position()),
                0, 1e-3);
    EXPECT_FALSE(ChairView()->IsActive());
    EXPECT_TRUE(MoveStick()->gameObject()->activeSelf());
    EXPECT_EQ(Area()->currentBaseInteraction, nullptr);
}

TEST_F(InteractionTest, TheExitAsksFirstWithTheGameStoppedAndYesLeaves) {
    auto* exit = At<LeaveRestAreaTrigger>("Exit/Zone");
    exit->OnTriggerEnter(*Character()->_characterController);
    auto* confirm = GlobalUIManager::Find<ConfirmationView>();
    ASSERT_TRUE(confirm->IsActive());
    EXPECT_EQ(confirm->textMsg->text, Constants::REST_AREA_QUIT);
    // Opening the question stops game time, so either answer has to set the scale back to 1.
    EXPECT_EQ(platform::Time::timeScale, 0);
    confirm->OnNoClick();
    EXPECT_EQ(platform::Time::timeScale, 1);
    // A second of running time after No would reveal a scene load that had been started anyway.
    RunFor(1);
    EXPECT_EQ(Scene(), "RestArea");
    // Entering again asks again, so an earlier No does not use up the exit.
    exit->OnTriggerEnter(*Character()->_characterController);
    confirm->OnYesClick();
    // Time must run again as soon as Yes is clicked, before the load is waited for.
    EXPECT_EQ(platform::Time::timeScale, 1);
    RunUntilLoaded();
    EXPECT_EQ(Scene(), "Main Scene");
}

TEST_F(InteractionTest, TheLeaveButtonLeavesAtOnce) {
    // Unlike the exit zone, the button needs no answer: the load follows from this one press.
    Press("RestAreaCanvas/Leave");
    RunUntilLoaded();
    EXPECT_EQ(Scene(), "Main Scene");
}

}  // namespace
}  // namespace zintra_test
