// The rest area's own tutorial in the shipped scene: it runs on a first visit of either kind and
// holds back the leave button and the food menu while it runs, its walking steps end only in their
// own interaction, a newcomer played through it at either window shape always finds the ring on
// something in sight, and its chair stays free and keeps the character in its zone.
#include <algorithm>
#include <string>

#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/InputManager.h"
#include "player/TestInput.h"
#include "restarea/ChairInteraction.h"
#include "restarea/ChairInteractionTrigger.h"
#include "restarea/ChairInteractionView.h"
#include "restarea/InteractionTrigger.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaNPC.h"
#include "restarea/RestAreaTestKit.h"
#include "restarea/RestAreaTutorialMark.h"
#include "restarea/TrainingInteraction.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/GoToChairStep.h"
#include "tutorial/GoToTrainingStep.h"
#include "tutorial/SelectButtonStep.h"
#include "tutorial/TutorialAnalyticsStep.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialView.h"

namespace zintra_test {
namespace {

// Plays the tutorial from outside, reading its current step and overlay and answering as a player
// would, with a click on the ring, a tap to continue or a walk. The "Restarea" preference is the
// state that links the visits: with no record or a 1 the tutorial runs, with a 0 it stays off, and
// finishing it writes the 0. The preference has to be set before Visit, because the tutorial is
// already running or off when Visit returns. Several tests loop over cases in one world, so each
// round must undo what it left behind.
class RestAreaTutorialTest : public RestAreaTest {
protected:
    // The base constructor has already written 0 under this key. Derived constructors run after
    // it, so the delete here wins, and it still comes before the first visit.
    RestAreaTutorialTest() {
        // A player who has never been here: the kit marks the tutorial done for the other tests.
        platform::PlayerPrefs::DeleteKey("Restarea");
    }
    // The input state is static and outlives the world, so the size is put back for whichever test
    // runs next.
    ~RestAreaTutorialTest() override { platform::Input::State().SetScreenSize({1280, 720}); }

    // The window's shape, for the 3D view and the interface alike.
    void SetScreen(platform::Vector2 size) {
        platform::Input::State().SetScreenSize(size);
        // The input state and the render system each hold a size of their own. Setting just one
        // would let the interface and the 3D view disagree about the window.
        world->GetSystem<platform::RenderSystem>()->SetDrawableSize(static_cast<int>(size.x),
                                                                    static_cast<int>(size.y));
    }

    BaseTutorial* Tutorial() const {
        // Looked up afresh on each call, since every visit loads the scene again and a pointer
        // kept from an earlier visit would be stale.
        return RestAreaUIManager::_instance->restAreaTutorial->GetComponent<BaseTutorial>();
    }
    TutorialStep* Current() const { return Tutorial()->GetCurrentStep(); }
    // A missing manager counts as not running, the same as a manager without a current tutorial.
    bool Running() const { return TutorialManager::instance && TutorialManager::instance->currentTutorial; }
    TutorialView* Overlay() const { return GlobalUIManager::Find<TutorialView>(); }
    RestAreaTutorialMark* Mark(const char* name) const {
        return At<RestAreaTutorialMark>(std::string("TutorialManager/Restarea/") + name);
    }
    InteractionTrigger* Zone(const char* path) const { return At<InteractionTrigger>(path); }

    // Frames until the current step has started (its object is on after its wait).
    void UntilStarted() {
        // Running() is tested before Current(), so the step is not asked for once the tutorial has
        // ended. After 300 frames the wait gives up and leaves the failure to the caller's checks.
        for (int i = 0; i < 300 && Running() && !Current()->gameObject()->activeSelf(); ++i) Frames(1);
    }

    // Steers the character with the scene's test input straight at `point` until `done` or 8 s.
    template <class Done> void WalkTo(platform::Vector3 point, Done done) {
        // The scene's test input is made the active one and its script is turned off, so that the
        // moveVector set below steers the character.
        auto* input = At<TestInput>("InputManager/TestInput");
        input->followScript = false;
        InputManager::_instance->input = input;
        for (int i = 0; i < 480 && !done(); ++i) {
            const platform::Vector3 at = Character()->transform()->position();
            // World x and z become the stick's x and y, and the direction is worked out anew on
            // each frame. From (1, 0, 2) to (4, 0, 6) the way is (3, 4) and the stick (0.6, 0.8).
            // Within 0.05 of the point the stick is zero, because normalizing a vector of almost
            // no length gives no usable direction.
            const platform::Vector2 way{point.x - at.x, point.z - at.z};
            input->moveVector = glm::length(way) > 0.05f ? glm::normalize(way) : platform::Vector2{0, 0};
            Frames(1);
        }
        // Letting go of the stick matters: the input stays active, and the character would keep
        // walking in the frames that follow.
        input->moveVector = {0, 0};
    }

    // Where the overlay's ring stands on the screen now, after the view has followed its target.
    platform::UiRect RingOnScreen() {
        Frames(2);
        return platform::RectTransform::Of(Overlay()->goCircle.get())->screenRect();
    }
};

TEST_F(RestAreaTutorialTest, AFirstVisitOfEitherKindRunsItWithTheLeaveButtonAndTheMenuHeldBack) {
    struct Case {
        const char* name;
        RestAreaVisitReason reason;
        int lives;
    };
    // The second and third cases would open the food menu on arrival if no tutorial were running,
    // so they are the ones that prove the menu is held back.
    const Case cases[] = {{"to roam", RestAreaVisitReason::Roam, 8},
                          {"out of energy", RestAreaVisitReason::Energy, 0},
                          {"roaming with no energy left", RestAreaVisitReason::Roam, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit(c.reason, c.lives);
        ASSERT_TRUE(Running());
        EXPECT_EQ(TutorialManager::instance->currentTutorial.get(), Tutorial());
        EXPECT_EQ(Tutorial()->prefsKey, "Restarea");
        EXPECT_EQ(Tutorial()->CurrentStepIndex(), 0) << "a visit left half-way starts from the beginning";
        RunFor(2);  // long past the bar keeper's arrival, when an energy visit opens the menu
        EXPECT_FALSE(Menu()->IsActive());
        EXPECT_FALSE(RestAreaUIManager::_instance->buttonLeave->activeSelf());
        // Called directly because Press refuses a hidden button. The wait after it would carry the
        // scene change through if the call had started one.
        RestAreaUIManager::_instance->OnLeave();
        RunUntilLoaded();
        EXPECT_EQ(Scene(), "RestArea") << "the leave button's action waits for the tutorial too";
        // Left half-way: nothing is recorded.
        GameManager::_instance->LoadMainScene();
        RunUntilLoaded();
        // The absent key is also what lets the next case begin as a first visit.
        EXPECT_FALSE(platform::PlayerPrefs::HasKey("Restarea"));
    }
}

TEST_F(RestAreaTutorialTest, ItRunsOnlyWhileNotYetDone) {
    struct Case {
        const char* name;
        int stored;  // -1: no record
        bool runs;
    };
    // No record and a stored 1 mean the same thing, and just the 0 turns the tutorial off.
    const Case cases[] = {{"never seen", -1, true}, {"still to be shown", 1, true}, {"done", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the visit, since the choice is made while the scene comes up.
        if (c.stored < 0)
            platform::PlayerPrefs::DeleteKey("Restarea");
        else
            platform::PlayerPrefs::SetInt("Restarea", c.stored);
        Visit(RestAreaVisitReason::Roam);
        EXPECT_EQ(Running(), c.runs);
        EXPECT_EQ(Tutorial()->gameObject()->activeSelf(), c.runs);
        Frames(1);
        // The leave button is the exact opposite of the tutorial: shown when it is off, hidden
        // when it runs.
        EXPECT_EQ(RestAreaUIManager::_instance->buttonLeave->activeSelf(), !c.runs);
        GameManager::_instance->LoadMainScene();
        RunUntilLoaded();
    }
}

TEST_F(RestAreaTutorialTest, ItsWalkingStepsEndOnlyInTheirOwnInteraction) {
    struct Case {
        const char* step;
        const char* zone;  // entered while the step runs
        bool ends;
    };
    // Both walking steps meet the bar, the range and a chair, and just one of the three ends each
    // step. The two steps swap their right zone, so a step that ended on any interaction at all
    // would fail.
    const Case cases[] = {{"GoToChair", "Bar/Zone", false},
                          {"GoToChair", "ShootingRange/Zone", false},
                          {"GoToChair", "Lounge/Chair_8/Trigger", true},
                          {"GoToRange", "Bar/Zone", false},
                          {"GoToRange", "Lounge/Chair_8/Trigger", false},
                          {"GoToRange", "ShootingRange/Zone", true}};
    // One visit serves all six cases, so each must finish with its step switched off and no
    // interaction running.
    Visit(RestAreaVisitReason::Roam);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " in " << c.zone);
        TutorialStep* step = nullptr;
        // The scene's step objects have longer names, so they are matched by their ending. The
        // loop does not stop at a hit, so the last match would win.
        for (const auto& s : Tutorial()->steps)
            if (s->gameObject()->name.ends_with(c.step)) step = s.get();
        ASSERT_NE(step, nullptr);
        bool ended = false;
        // The step is started by hand, apart from the tutorial's own sequence. Its callback holds
        // a reference to the local flag, so it must not fire after this round.
        step->StartStep([&ended] { ended = true; });
        Zone(c.zone)->StartTrigger();
        Frames(2);
        EXPECT_EQ(ended, c.ends);
        // A step that ends switches its own object off, and one still waiting leaves it on.
        EXPECT_EQ(step->gameObject()->activeSelf(), !c.ends);
        // An unfinished step would go on waiting during the next case and could then write to a
        // flag that no longer exists.
        if (!c.ends) step->gameObject()->SetActive(false);
        // The zone is left before the next case because a running interaction keeps other zones
        // from starting.
        Zone(c.zone)->EndTrigger();
        ASSERT_EQ(Area()->currentBaseInteraction, nullptr);
    }
}

TEST_F(RestAreaTutorialTest, ANewcomerPlaysItThroughWithTheRingAlwaysOnSomethingInSight) {
    struct Case {
        platform::Vector2 screen;
    };
    // A 16:9 and a 4:3 window, as the interface lays itself out differently for each.
    const Case cases[] = {{{1280, 720}}, {{1024, 768}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The first round finishes the tutorial and so stores 0. Without this delete the second
        // window shape would have nothing to play.
        platform::PlayerPrefs::DeleteKey("Restarea");
        SetScreen(c.screen);
        Visit(RestAreaVisitReason::Roam, 8, 200);
        // The price is taken from the data, so the coin check at the end follows any change of the
        // first dish's cost.
        const int firstDishCost = Menu()->foodsData->foods.front().cost;
        int steps = 0;
        // The limit of 40 steps keeps a tutorial that never ends from hanging the test. The
        // Running() check after the loop then fails.
        while (Running() && steps++ < 40) {
            UntilStarted();
            TutorialStep* step = Current();
            SCOPED_TRACE(step->gameObject()->name);
            // Steps without a ring skip these checks.
            if (Overlay()->IsActive() && Overlay()->Data().showCircle) {
                platform::Transform* target = Overlay()->Data().transformCircleTarget.get();
                ASSERT_NE(target, nullptr);
                EXPECT_TRUE(target->gameObject()->activeInHierarchy()) << "the ring is on something shown";
                // Most of it: round a stick at the screen's edge the ring may run a little past it.
                const platform::UiRect ring = RingOnScreen();
                // A quarter of the ring may lie past an edge. A ring 200 wide gets a margin of 50,
                // so on a 1280 wide screen it may reach from -50 to 1330.
                const platform::Vector2 margin = ring.size() * 0.25f;
                EXPECT_GE(ring.min.x, -margin.x) << "the ring is in sight";
                EXPECT_GE(ring.min.y, -margin.y);
                EXPECT_LE(ring.max.x, c.screen.x + margin.x);
                EXPECT_LE(ring.max.y, c.screen.y + margin.y);
            }
            // The step's type decides what the player does. A walk stops as soon as the tutorial
            // has moved on to another step, not when the mark itself is reached.
            if (dynamic_cast<GoToChairStep*>(step)) {
                WalkTo(Mark("ChairMark")->transform()->position(), [&] { return Current() != step; });
            } else if (dynamic_cast<GoToTrainingStep*>(step)) {
                WalkTo(Mark("RangeMark")->transform()->position(), [&] { return Current() != step; });
            } else if (dynamic_cast<SelectButtonStep*>(step)) {
                // A click on the ring stands for pressing the button it surrounds, which is how
                // the meal gets ordered and paid for.
                Overlay()->OnCircleClick();
            } else if (!dynamic_cast<TutorialAnalyticsStep*>(step)) {
                Overlay()->OnTapHereToContinueClick();
            }
            // The last step has no successor to compare with, so the end of the tutorial counts as
            // well.
            ASSERT_TRUE(!Running() || Current() != step) << "the step ended";
        }
        EXPECT_FALSE(Running());
        // The default of 1 makes a missing record fail, so just a stored 0 passes.
        EXPECT_EQ(platform::PlayerPrefs::GetInt("Restarea", 1), 0);
        EXPECT_FALSE(Tutorial()->gameObject()->activeSelf());
        EXPECT_EQ(Coins(), 200 - firstDishCost) << "the meal was paid";
        EXPECT_TRUE(Area()->trainingInteraction->isRunning) << "it ends on the range";
        auto* chair = At<RestAreaChair>("Lounge/Chair_8");
        // The dish is still on the table although the newcomer has stood up and gone to the range.
        EXPECT_TRUE(chair->servedFood) << "the meal came to the table";
        // The leave button gets one frame to appear after the tutorial has ended.
        Frames(1);
        EXPECT_TRUE(RestAreaUIManager::_instance->buttonLeave->activeSelf());
        RestAreaUIManager::_instance->OnLeave();
        RunUntilLoaded();
        EXPECT_EQ(Scene(), "Main Scene");
    }
}

TEST_F(RestAreaTutorialTest, ItsChairIsKeptFreeForTheNewcomerWithoutSendingAGuestAway) {
    struct Case {
        const char* name;
        bool otherChairFree;
    };
    const Case cases[] = {{"another chair is free", true}, {"every other chair is taken", false}};
    Visit(RestAreaVisitReason::Roam);
    RestAreaTutorialMark* mark = Mark("ChairMark");
    RestAreaChair* own = mark->chair.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(own->IsOccupied());
        // A guest on the tutorial's chair, and the others as the case has them.
        std::vector<platform::GameObject*> extras;
        // The tutorial's chair gets a guest in both cases, and in the second so does every other
        // free chair. With 10 chairs and 4 already taken, the second case adds 6 guests, which
        // makes 10 seated before the mark acts and 9 after.
        for (const auto& chair : Area()->chairs)
            if (!chair->IsOccupied() && (chair.get() == own || !c.otherChairFree)) {
                auto* guest = platform::Instantiate(Area()->prefebRestAreaNpcs.front());
                guest->GetComponent<RestAreaNPC>()->SitOnChair(chair.get());
                extras.push_back(guest);
            }
        // Remembered before the mark acts, because the chair no longer leads to this guest
        // afterwards. It is used just in the case where the guest finds another chair.
        RestAreaNPC* moved = own->npc.get();
        const auto seated = [this] {
            return std::count_if(Area()->chairs.begin(), Area()->chairs.end(),
                                 [](const auto& chair) { return chair->IsOccupied(); });
        };
        const auto before = seated();
        // Switching the mark off and on makes it claim its chair again, now with a guest sitting
        // there.
        mark->gameObject()->SetActive(false);
        mark->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_FALSE(own->IsOccupied());
        // The mark has to clear its own chair. Moving to a free one instead would fail here.
        EXPECT_NEAR(glm::distance(mark->transform()->position(), own->transform()->position()), 0, 1e-4);
        if (c.otherChairFree) {
            EXPECT_EQ(seated(), before) << "the guest only changed chairs";
            // Both ends of the link must have moved along: the guest knows a chair, and that chair
            // knows the guest.
            ASSERT_TRUE(moved->chair);
            EXPECT_EQ(moved->chair->npc.get(), moved);
        } else {
            EXPECT_EQ(seated(), before - 1) << "no chair was left for the guest";
        }
        // The added guests are looked up through the chairs, since the one left without a chair
        // may be destroyed already. The pointers in extras are therefore compared but never
        // followed.
        for (const auto& chair : Area()->chairs)
            if (chair->npc &&
                std::find(extras.begin(), extras.end(), chair->npc->gameObject()) != extras.end()) {
                platform::Destroy(chair->npc->gameObject());
                // Clearing the reference frees the chair for the next case, which begins by
                // expecting the tutorial's chair to be empty.
                chair->npc = nullptr;
            }
        Frames(1);
    }
}

TEST_F(RestAreaTutorialTest, AKeyStillHeldDoesNotCarryTheNewcomerOutOfTheChairsZone) {
    Visit(RestAreaVisitReason::Roam);
    RestAreaTutorialMark* mark = Mark("ChairMark");
    // Taken before the chair is reached, since arriving there is what holds the character back.
    const float speed = Character()->speed;
    // The walk aims as far behind the chair as the character stands in front of it: from x = 2
    // with the chair at x = 5, the target is x = 8.
    const platform::Vector3 chair = mark->transform()->position();
    // Through the chair and on: the walk only stops when the key comes up, long after the seat.
    const platform::Vector3 beyond = chair + (chair - Character()->transform()->position());
    // The first walk ends when the chair's interaction starts.
    WalkTo(beyond, [this] { return Area()->currentBaseInteraction == Area()->chairInteraction; });
    ASSERT_EQ(Area()->currentBaseInteraction, Area()->chairInteraction);
    // With a condition that is never true, the stick is held for the full 480 frames, like a key
    // that nobody releases.
    WalkTo(beyond, [] { return false; });
    EXPECT_EQ(Area()->currentBaseInteraction, Area()->chairInteraction) << "still in the chair's zone";
    EXPECT_TRUE(RestAreaUIManager::Find<ChairInteractionView>()->IsActive());
    EXPECT_TRUE(mark->Reached());
    EXPECT_FALSE(mark->glow->activeSelf()) << "the mark went out on arrival";
    // Sitting down and standing up again is what releases the hold, so both calls are needed
    // before the speed is compared.
    Area()->chairInteraction->OnSit();
    Area()->chairInteraction->OnStand();
    Frames(1);
    // Compared exactly, because the old speed has to come back unchanged.
    EXPECT_EQ(Character()->speed, speed) << "standing up gives the character its legs back";
    // The restored number alone does not prove that the character can walk. It gets the full
    // walking time towards a point three units away and must cover more than one.
    const platform::Vector3 from = Character()->transform()->position();
    WalkTo(from + platform::Vector3(3, 0, 0), [] { return false; });
    EXPECT_GT(glm::distance(Character()->transform()->position(), from), 1.0f);
}

}  // namespace
}  // namespace zintra_test
