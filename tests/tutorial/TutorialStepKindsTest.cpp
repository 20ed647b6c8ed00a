/*
 * Runs the individual kinds of tutorial step against simulated sticks, enemies and a player body,
 * and checks when each one completes. The tutorials here have a single step, so a manager that no
 * longer runs anything is the sign of completion. Stick input is set before a frame is advanced,
 * and timings are counted in frames or bracketed by two waits.
 */
#include <gtest/gtest.h>

#include "enemies/AIEnemy.h"
#include "enemies/AIEnemyHealth.h"
#include "platform/core/Time.h"
#include "player/Player.h"
#include "tutorial/AimTutorialStep.h"
#include "tutorial/GoToTargetStep.h"
#include "tutorial/GrenadeThrowStep.h"
#include "tutorial/HitEnemyStep.h"
#include "tutorial/MovementAndAimTutorialStep.h"
#include "tutorial/MovementTutorialStep.h"
#include "tutorial/TutorialAnalyticsStep.h"
#include "tutorial/TutorialTestKit.h"

using platform::Vector2;
using zintra_test::TutorialTest;

namespace {

constexpr Vector2 kZero{0, 0};

// One frame of stick input: (movement, aim), held for `frames` frames.
struct Hold {
    Vector2 move;
    Vector2 aim;
    int frames;
};

class TutorialStepKindsTest : public TutorialTest {
protected:
    // Starts a one-step tutorial of that step kind; the step's hint object is returned in `hint`.
    template <class Step> Step* StartOne(platform::GameObject** hint = nullptr) {
        // The input source outlives a case and Play leaves the last hold in it, so the sticks are
        // centred before the next step starts.
        input->move = input->aim = kZero;
        tutorial = MakeTutorial<Step>("StepKind", 1);
        auto* step = static_cast<Step*>(tutorial->steps[0].get());
        // Only step kinds that have a content member get a hint object; for the others hint is
        // left as the caller passed it.
        if constexpr (requires { step->content; }) {
            platform::GameObject* content = world->CreateGameObject("Hint");
            step->content = content;
            if (hint) *hint = content;
        }
        manager->StartTutorial(tutorial);
        return step;
    }
    // Plays the holds; returns the frame (from 1) in which the step completed, or 0.
    int Play(const std::vector<Hold>& holds) {
        int frame = 0;
        for (const Hold& h : holds)
            for (int i = 0; i < h.frames; ++i) {
                input->move = h.move;
                input->aim = h.aim;
                Frames(1);
                ++frame;
                // Stops at the frame that ended the tutorial and drops the remaining holds, so 0
                // means that all of them were played without completion.
                if (!manager->IsTutorialRunning()) return frame;
            }
        return 0;
    }

    BaseTutorial* tutorial = nullptr;
};

constexpr Vector2 kFull{1, 0};
constexpr Vector2 kHalf{0.5f, 0};
// 0.25 s at the fixed 1/60 s step.
constexpr int kQuarter = 15;

}  // namespace

TEST_F(TutorialStepKindsTest, MovementStepNeedsAQuarterSecondOfUnbrokenWalking) {
    struct Case {
        const char* what;
        std::vector<Hold> holds;
        bool completes;
    };
    // The holds stay a frame or two clear of the 15-frame limit. The two walks of 12 frames make
    // 24 together, so the interrupted case stays incomplete only if the gap sets the count back to
    // zero.
    const Case cases[] = {
        {"held a quarter second", {{kFull, kZero, kQuarter + 1}}, true},
        {"a light push counts too", {{{0.1f, 0}, kZero, kQuarter + 1}}, true},
        {"just short", {{kFull, kZero, kQuarter - 2}}, false},
        {"letting go starts over", {{kFull, kZero, 12}, {kZero, kZero, 1}, {kFull, kZero, 12}}, false},
        {"aiming is not walking", {{kZero, kFull, 40}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case that completed has stored 0, which would stop this one from starting.
        platform::PlayerPrefs::SetInt("StepKind", 1);
        platform::GameObject* hint = nullptr;
        StartOne<MovementTutorialStep>(&hint);
        Frames(1);
        EXPECT_TRUE(hint->activeSelf()) << "the hint shows while standing";
        EXPECT_EQ(Play(c.holds) != 0, c.completes);
        if (manager->IsTutorialRunning()) tutorial->gameObject()->SetActive(false);
    }
}

TEST_F(TutorialStepKindsTest, AimStepCountsOnlyAStickAtItsRim) {
    struct Case {
        const char* what;
        std::vector<Hold> holds;
        bool completes;
    };
    // Half travel is neutral: 10 frames at the rim, 30 at half and 6 more at the rim make 16
    // counted frames. After a release the second 10 start from zero and fall short of 15.
    const Case cases[] = {
        {"at the rim", {{kZero, kFull, kQuarter + 1}}, true},
        {"at 0.9", {{kZero, {0.9f, 0}, kQuarter + 1}}, true},
        {"at half travel nothing counts", {{kZero, kHalf, 60}}, false},
        {"half travel neither advances nor resets",
         {{kZero, kFull, 10}, {kZero, kHalf, 30}, {kZero, kFull, 6}},
         true},
        {"letting go resets", {{kZero, kFull, 10}, {kZero, kZero, 1}, {kZero, kFull, 10}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::PlayerPrefs::SetInt("StepKind", 1);
        StartOne<AimTutorialStep>();
        EXPECT_EQ(Play(c.holds) != 0, c.completes);
        if (manager->IsTutorialRunning()) tutorial->gameObject()->SetActive(false);
    }
}

TEST_F(TutorialStepKindsTest, MoveAndAimStepEndsInTheFirstFrameWithBothSticks) {
    StartOne<MovementAndAimTutorialStep>();
    // Twenty frames of each stick in turn do not add up to a completion, while one frame with both
    // is enough, even with the aim at half travel.
    EXPECT_EQ(Play({{kFull, kZero, 20}, {kZero, kFull, 20}}), 0);
    EXPECT_EQ(Play({{kFull, kHalf, 5}}), 1);
}

TEST_F(TutorialStepKindsTest, GrenadeStepCountsReleasesAfterADrawnArcAndEndsThreeSecondsAfterTheLast) {
    auto* step = StartOne<GrenadeThrowStep>();
    const std::vector<Hold> throwOnce = {{kZero, kHalf, 10}, {kZero, kZero, 2}};
    const std::vector<Hold> tooShort = {{kZero, {0.2f, 0}, 10}, {kZero, kZero, 2}};
    Play(tooShort);
    EXPECT_EQ(step->ThrowsCounted(), 0) << "under 0.3 of the travel draws no arc";
    for (int i = 0; i < 3; ++i) Play(throwOnce);
    EXPECT_EQ(step->ThrowsCounted(), 3);
    // The last throw already includes two released frames, about 0.03 s, so the waits end near
    // 2.83 s and 3.13 s, either side of the three seconds.
    RunFor(2.8);
    EXPECT_TRUE(manager->IsTutorialRunning());
    RunFor(0.3);
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_EQ(Stored("StepKind"), 0);
}

TEST_F(TutorialStepKindsTest, HitEnemyStepEndsASecondAfterTheLastEnemyDies) {
    struct Case {
        const char* what;
        int enemies;
    };
    for (const Case& c : {Case{"no enemies count as all dead", 0}, Case{"two enemies", 2}}) {
        SCOPED_TRACE(c.what);
        platform::PlayerPrefs::SetInt("StepKind", 1);
        auto* step = StartOne<HitEnemyStep>();
        std::vector<AIEnemyHealth*> healths;
        for (int i = 0; i < c.enemies; ++i) {
            platform::GameObject* go = world->CreateGameObject("Enemy");
            auto* enemy = go->AddComponent<AIEnemy>();
            healths.push_back(go->AddComponent<AIEnemyHealth>());
            enemy->_aiEnemyHealth = healths.back();
            step->_listEnemy.emplace_back(enemy);
        }
        // With no enemies the one-second delay runs out within these 1.5 s. With two alive it must
        // not have begun, so the later 0.9 s and 1.1 s count from their deaths.
        RunFor(1.5);
        EXPECT_EQ(manager->IsTutorialRunning(), c.enemies > 0) << "alive enemies hold it";
        for (AIEnemyHealth* h : healths) h->isEnemyDead = true;
        RunFor(0.9);
        EXPECT_EQ(manager->IsTutorialRunning(), c.enemies > 0);
        RunFor(0.2);
        EXPECT_FALSE(manager->IsTutorialRunning());
    }
}

TEST_F(TutorialStepKindsTest, GoToTargetStepEndsWithinOneUnit) {
    struct Case {
        float distance;
        bool completes;
    };
    // The limit is exclusive: 0.99 completes while exactly 1.0 does not.
    for (const Case& c : {Case{0.99f, true}, Case{1.0f, false}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        platform::PlayerPrefs::SetInt("StepKind", 1);
        // Built here and not by StartOne, which starts at once, because the step's position and
        // the player have to be in place first.
        tutorial = MakeTutorial<GoToTargetStep>("StepKind", 1);
        tutorial->steps[0]->transform()->SetPosition({5, 0, 5});
        platform::GameObject* body = world->CreateGameObject("Player");
        body->transform()->SetPosition({5 + c.distance, 0, 5});
        body->AddComponent<Player>();
        manager->StartTutorial(tutorial);
        Frames(2);
        EXPECT_EQ(!manager->IsTutorialRunning(), c.completes);
        if (manager->IsTutorialRunning()) tutorial->gameObject()->SetActive(false);
        platform::Destroy(body);
        Frames(1);
    }
}

TEST_F(TutorialStepKindsTest, AnalyticsStepReportsAndEndsAtOnce) {
    auto* step = StartOne<TutorialAnalyticsStep>();
    (void)step;
    // No frame is run before this check, so the step has to complete inside StartTutorial itself.
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_EQ(Stored("StepKind"), 0);
}
