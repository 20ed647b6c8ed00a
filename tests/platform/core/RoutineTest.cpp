/*
 * Starts coroutines on a component in a test world, steps the world frame by frame and checks when
 * each wait lets go. A routine leaves its trace in the component's marks and flags, which a test
 * reads after advancing with Frames, while a RoutineHandle tells whether the routine still runs.
 * The frame count is 0 when a test begins, so a mark equals the number of frames stepped since
 * then. Later tests end routines early, by stopping them, by switching off or destroying their
 * owner, or by an exception, and check that nothing resumes afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/WorldTest.h"

using namespace platform;

namespace {

// Records the frame on which each step of its routines ran.
class Stepper : public Component {
    ZINTRA_COMPONENT(Stepper)
public:
    std::vector<std::int64_t> marks;
    bool finished = false;

    // Marks twice, at the start and on resuming, so tests read marks.back() for the frame on which
    // the wait ended.
    Routine Seconds(float s) {
        marks.push_back(Time::frameCount);
        co_await WaitForSeconds{s};
        marks.push_back(Time::frameCount);
        finished = true;
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        marks.push_back(Time::frameCount);
        finished = true;
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            marks.push_back(Time::frameCount);
        }
        finished = true;
    }
    // Keeps only the pointer, so the caller's flag must outlive the wait.
    Routine Until(const bool* flag) {
        WaitUntil set{[flag] { return *flag; }};
        co_await set;
        marks.push_back(Time::frameCount);
        finished = true;
    }
    // A predicate big enough to live on the heap, holding shared state as routines often do.
    Routine UntilShared(std::shared_ptr<int> counter, std::string label) {
        // The increment comes first in the && chain, so each check counts even though the result
        // is false. Nothing in this routine sets finished, so the wait lasts until something ends
        // it from outside.
        WaitUntil done{[this, counter, label] { return ++*counter > 1000 && !label.empty() && finished; }};
        co_await done;
        marks.push_back(Time::frameCount);
    }
    Routine Inner() {
        co_await NextFrame{};
        // The offsets 100 and 200 tell child from parent in the shared marks while keeping the
        // frame readable.
        marks.push_back(100 + Time::frameCount);
    }
    Routine Outer() {
        co_await Inner();
        marks.push_back(200 + Time::frameCount);
        // A child that finishes without ever suspending must still hand control back, or finished
        // would stay false.
        co_await Instant();
        finished = true;
    }
    Routine Instant() { co_return; }
    Routine OuterOfLong() {
        co_await Frames(100);
        finished = true;
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine EndOfFrameThenMark() {
        co_await EndOfFrame{};
        endOfFrameSawLateUpdate = lateUpdates;
        finished = true;
    }
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
    // -1 can't be a count of updates, so it shows that the routine never resumed.
    int endOfFrameSawLateUpdate = -1;
};

class RoutineTest : public zintra_test::WorldTest {
protected:
    // Runs after the base fixture is constructed, so world already exists here.
    Stepper* s = world->CreateGameObject("s")->AddComponent<Stepper>();
};

}  // namespace

// At 60 frames per second a wait of S seconds resumes on frame round(S * 60).
struct SecondsCase {
    float seconds;
    float timeScale;
    std::int64_t resumeFrame;  // -1: never within 120 frames
};

class WaitForSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsTest, ResumesOnTheExpectedFrame) {
    const auto& c = GetParam();
    Time::timeScale = c.timeScale;
    s->StartRoutine(s->Seconds(c.seconds));
    Frames(120);
    if (c.resumeFrame < 0) {
        EXPECT_FALSE(s->finished);
    } else {
        // Must stop the test on failure: without a resume, marks.back() would be the start mark,
        // not a resume frame.
        ASSERT_TRUE(s->finished);
        EXPECT_EQ(s->marks.back(), c.resumeFrame);
    }
}

// The wait counts scaled time: 0.5 s at scale 0.5 takes 1 s of frames, so 60, and at scale 2 it
// takes 0.25 s, so 15. At scale 0 it never ends.
INSTANTIATE_TEST_SUITE_P(Rows, WaitForSecondsTest,
                         ::testing::Values(SecondsCase{0.5f, 1, 30}, SecondsCase{1.0f, 1, 60},
                                           SecondsCase{0.0f, 1, 1},  // zero still waits for the next frame
                                           SecondsCase{0.5f, 0.5f, 60}, SecondsCase{0.5f, 2, 15},
                                           SecondsCase{0.1f, 0, -1}));

TEST_F(RoutineTest, RealtimeWaitsRunWhileTimeIsFrozen) {
    Time::timeScale = 0;
    s->StartRoutine(s->Realtime(0.5f));
    Frames(30);
    // Realtime leaves no mark before its wait, so marks.back() below is valid only once it has
    // finished.
    ASSERT_TRUE(s->finished);
    EXPECT_EQ(s->marks.back(), 30);
    EXPECT_EQ(Time::time, 0.0f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_NEAR(Time::unscaledTime, 0.5f, 1e-4f);
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndNextFrameStepsOnePerFrame) {
    s->StartRoutine(s->Seconds(10));
    EXPECT_EQ(s->marks, (std::vector<std::int64_t>{0}));  // ran synchronously inside StartRoutine
    // A second component keeps these marks apart from the one s has already made.
    Stepper* f = world->CreateGameObject("f")->AddComponent<Stepper>();
    f->StartRoutine(f->Frames(3));
    // Two frames more than the loop needs, to show that it adds no fourth mark.
    Frames(5);
    EXPECT_EQ(f->marks, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    bool flag = false;
    s->StartRoutine(s->Until(&flag));
    Frames(5);
    EXPECT_FALSE(s->finished);
    flag = true;
    Frames(1);
    EXPECT_TRUE(s->finished);
    EXPECT_EQ(s->marks.back(), 6);
}

// The world goes away while routines wait on capturing predicates: the frames and the stored
// predicates must each be freed once.
TEST_F(RoutineTest, WorldTornDownWhileWaitingOnACapturingPredicate) {
    auto counter = std::make_shared<int>(0);
    // 64 characters are meant to exceed a string's inline buffer, so this capture owns heap memory
    // too, unlike the short label below.
    s->StartRoutine(s->UntilShared(counter, std::string(64, 'x')));
    Stepper* other = world->CreateGameObject("other")->AddComponent<Stepper>();
    other->StartRoutine(other->UntilShared(counter, "short"));
    Frames(3);
    // Both routines bump one counter: a check per routine in each of three frames gives 6, and the
    // bound leaves some slack.
    EXPECT_GE(*counter, 4);
    // Ends one routine by deactivation, so the teardown below meets one already ended and one
    // still waiting.
    other->gameObject()->SetActive(false);
    Frames(1);
    world.reset();
    // Only the local pointer is left once the routine parameters and the predicates' captures are
    // gone.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(RoutineTest, StoppingAParentWhileItsChildWaitsEndsBoth) {
    RoutineHandle h = s->StartRoutine(s->OuterOfLong());
    Frames(3);
    s->StopAllRoutines();
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(s->finished);
    // Three marks from the frames before the stop; a child that outlived its parent would have
    // added two more.
    EXPECT_EQ(s->marks.size(), 3u);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentOnTheSameFrame) {
    s->StartRoutine(s->Outer());
    Frames(3);
    EXPECT_TRUE(s->finished);
    // Both marks carry frame 1; a parent resumed one frame late would leave 202.
    EXPECT_EQ(s->marks, (std::vector<std::int64_t>{101, 201}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    Frames(1);
    s->StartRoutine(s->EndOfFrameThenMark());
    Frames(1);
    EXPECT_TRUE(s->finished);
    // The first frame made one LateUpdate and the second another. Resuming before LateUpdate would
    // have seen 1.
    EXPECT_EQ(s->endOfFrameSawLateUpdate, 2);
}

// Every way a routine's owner can go away ends the routine.
TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
    struct Row {
        const char* what;
        void (*end)(Stepper*);
    };
    const Row rows[] = {
        {"disable", [](Stepper* c) { c->SetEnabled(false); }},
        {"deactivate", [](Stepper* c) { c->gameObject()->SetActive(false); }},
        {"deactivate parent",
         [](Stepper* c) {
             c->transform()->SetParent(CreateGameObject("p")->transform());
             // Only the parent is switched off; the component's own object is not touched
             // directly.
             c->transform()->parent()->gameObject()->SetActive(false);
         }},
        {"destroy", [](Stepper* c) { Destroy(c->gameObject()); }},
        {"StopAllRoutines", [](Stepper* c) { c->StopAllRoutines(); }},
    };
    for (const Row& row : rows) {
        Stepper* c = world->CreateGameObject(row.what)->AddComponent<Stepper>();
        // 100 frames is far more than the four stepped here, so a routine that no longer runs was
        // ended, not completed.
        RoutineHandle h = c->StartRoutine(c->Frames(100));
        Frames(2);
        row.end(c);
        Frames(2);
        // Asks the handle, not c, because the destroy row has removed the component by now.
        EXPECT_FALSE(h.IsRunning()) << row.what;
    }
    // Re-enabling does not bring a stopped routine back.
    s->StartRoutine(s->Frames(100));
    Frames(1);
    s->SetEnabled(false);
    s->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(s->marks.size(), 1u);
    EXPECT_EQ(world->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutine) {
    RoutineHandle a = s->StartRoutine(s->Frames(100));
    RoutineHandle b = s->StartRoutine(s->Seconds(100));
    s->StopRoutine(a);
    Frames(2);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
}

TEST_F(RoutineTest, InactiveComponentCannotStartRoutines) {
    s->gameObject()->SetActive(false);
    RoutineHandle h = s->StartRoutine(s->Frames(1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(s->marks.empty());
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    RoutineHandle bad = s->StartRoutine(s->Throws());
    RoutineHandle good = s->StartRoutine(s->Frames(3));
    // The throw comes on frame 1 and the other routine finishes on frame 3, so it has to survive
    // its sibling's failure on the same component.
    Frames(4);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(s->finished);
}
