/*
 * Follows a tutorial from its start to its stored record: when it may start, how its steps hand
 * over, and what remains when it ends, is closed midway or is destroyed. Tests build tutorials in
 * code, start them directly or through the manager, and drive them by completing steps or letting
 * time run. Results are read from the manager's running state, the objects' active flags and the
 * number stored under the tutorial's key, where 0 means done and a missing record reads as 1.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tutorial/TutorialTestKit.h"

using zintra_test::TutorialTest;

namespace {

class TutorialFrameworkTest : public TutorialTest {
protected:
    // The time scale is global, so a test that pauses the game would otherwise leave it paused for
    // the tests after it.
    ~TutorialFrameworkTest() override { platform::Time::timeScale = 1; }
};

}  // namespace

// The tutorial is started directly with a callback, not through the manager, yet the manager must
// count it as running and pass completions on to it. The callback and the stored 0 may come only
// with the third completion.
TEST_F(TutorialFrameworkTest, StepsRunInOrderOneAtATimeAndTheRecordIsWrittenAtTheEnd) {
    BaseTutorial* tutorial = MakeTutorial("PlayTutorial", 3);
    bool finished = false;
    tutorial->StartTutorial([&] { finished = true; });
    ASSERT_TRUE(manager->IsTutorialRunning());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tutorial->CurrentStepIndex(), i);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(StepActive(tutorial, j), j == i);
        EXPECT_EQ(Stored("PlayTutorial"), 1) << "not recorded before the last step ends";
        EXPECT_FALSE(finished);
        manager->CompleteCurrentTutorialStep();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(Stored("PlayTutorial"), 0);
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

TEST_F(TutorialFrameworkTest, ADoneTutorialNeverStartsAgain) {
    BaseTutorial* tutorial = MakeTutorial("Restarea", 1);
    manager->StartTutorial(tutorial);
    manager->CompleteCurrentTutorialStep();
    ASSERT_EQ(Stored("Restarea"), 0);
    EXPECT_FALSE(tutorial->CanStartTutorial());
    manager->StartTutorial(tutorial);
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

// Each case asks CanStartTutorial and then checks what StartTutorial really does, so the two
// cannot drift apart. A start needs the skip switch off, no other tutorial running, a stored 1 or
// no record, and both thresholds reached.
TEST_F(TutorialFrameworkTest, WhetherATutorialMayStart) {
    struct Case {
        const char* what;
        bool skipSwitch;
        int stored;  // -1: no record
        int zone, level, zoneNumber, levelNumber;
        bool otherRunning;
        bool starts;
    };
    // Zone and level are not combined into one progress value. Zone 0 level 5 fails against zone 1
    // because 0 < 1, and zone 1 level 0 fails against level 3 because 0 < 3, although its zone is
    // past the threshold of 0.
    const Case cases[] = {
        {"fresh install, thresholds reached", false, -1, 0, 0, 0, 0, false, true},
        {"stored 1 counts as to come", false, 1, 0, 3, 0, 3, false, true},
        {"done", false, 0, 0, 5, 0, 0, false, false},
        {"any other stored value", false, 2, 0, 5, 0, 0, false, false},
        {"level not reached", false, -1, 0, 2, 0, 3, false, false},
        {"zone 0 level 5 is not zone 1 level 0", false, -1, 0, 5, 1, 0, false, false},
        {"indices compared on their own: zone 1 level 0 against level 3", false, -1, 1, 0, 0, 3, false,
         false},
        {"both beyond", false, -1, 2, 7, 1, 3, false, true},
        {"another tutorial runs", false, -1, 0, 0, 0, 0, true, false},
        {"the skip switch", true, -1, 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's position in the array makes the key, Key0, Key1 and so on, so a record stored
        // for one case cannot decide another.
        const std::string key = std::string("Key") + std::to_string(&c - cases);
        // A negative value leaves the key unset, which is how a fresh install is made.
        if (c.stored >= 0) platform::PlayerPrefs::SetInt(key, c.stored);
        Constants::doSkipTutorial = c.skipSwitch;
        data->playerData.zone = c.zone;
        data->playerData.level = c.level;
        BaseTutorial* other = MakeTutorial(key + "Other", 1);
        if (c.otherRunning) other->StartTutorial(nullptr);
        BaseTutorial* tutorial = MakeTutorial(key, 1);
        tutorial->zoneNumber = c.zoneNumber;
        tutorial->levelNumber = c.levelNumber;
        EXPECT_EQ(tutorial->CanStartTutorial(), c.starts);
        manager->StartTutorial(tutorial);
        EXPECT_EQ(manager->currentTutorial.get() == tutorial, c.starts);
        EXPECT_EQ(platform::PlayerPrefs::HasKey(key), c.stored >= 0) << "starting writes no record";
        // Deactivating a tutorial makes it let go of the manager; left running, it would block the
        // start in the next case.
        if (manager->currentTutorial) manager->currentTutorial->gameObject()->SetActive(false);
        Constants::doSkipTutorial = false;
    }
}

TEST_F(TutorialFrameworkTest, AListStartsOnlyItsFirstStartableTutorial) {
    struct Case {
        const char* what;
        std::vector<int> stored;  // per tutorial: 1 to come, 0 done
        int started;              // index, or -1
    };
    const Case cases[] = {
        {"the first is done, the second starts", {0, 1, 1}, 1},
        {"the first starts, the rest wait", {1, 1}, 0},
        {"none startable", {0, 0}, -1},
        {"an empty list", {}, -1},
    };
    // Numbers the cases for the keys, such as List0_1 for the second tutorial of the first case,
    // so records do not carry over.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<platform::Ref<platform::GameObject>> list;
        std::vector<BaseTutorial*> tutorials;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            const std::string key = "List" + std::to_string(round) + "_" + std::to_string(i);
            platform::PlayerPrefs::SetInt(key, c.stored[i]);
            tutorials.push_back(MakeTutorial(key, 1));
            list.emplace_back(tutorials.back()->gameObject());
        }
        ++round;
        manager->StartTutorial(list);
        for (std::size_t i = 0; i < tutorials.size(); ++i)
            EXPECT_EQ(tutorials[i]->gameObject()->activeSelf(), static_cast<int>(i) == c.started) << i;
        EXPECT_EQ(manager->IsTutorialRunning(), c.started >= 0);
        if (manager->currentTutorial) manager->currentTutorial->gameObject()->SetActive(false);
    }
}

TEST_F(TutorialFrameworkTest, ATutorialLeftHalfWayIsNotRecordedAndStartsOverNextTime) {
    BaseTutorial* tutorial = MakeTutorial("VisitShopForShotgun", 3);
    manager->StartTutorial(tutorial);
    manager->CompleteCurrentTutorialStep();
    ASSERT_EQ(tutorial->CurrentStepIndex(), 1);
    // The view that holds it closes (or the scene goes).
    tutorial->gameObject()->SetActive(false);
    EXPECT_FALSE(manager->IsTutorialRunning()) << "it lets go of the manager";
    EXPECT_FALSE(StepActive(tutorial, 1));
    EXPECT_EQ(Stored("VisitShopForShotgun"), 1);
    manager->CompleteCurrentTutorialStep();  // nothing runs: nothing happens

    // The restart begins at step 0 although that step was completed before, so all three
    // completions are needed again before the record becomes 0.
    manager->StartTutorial(tutorial);
    EXPECT_EQ(tutorial->CurrentStepIndex(), 0);
    EXPECT_TRUE(StepActive(tutorial, 0));
    for (int i = 0; i < 3; ++i) manager->CompleteCurrentTutorialStep();
    EXPECT_EQ(Stored("VisitShopForShotgun"), 0);
}

TEST_F(TutorialFrameworkTest, ADestroyedSceneTakesItsTutorialWithItUnrecorded) {
    BaseTutorial* tutorial = MakeTutorial("Basic", 2);
    manager->StartTutorial(tutorial);
    platform::Destroy(tutorial->gameObject());
    Frames(1);
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_EQ(Stored("Basic"), 1);
}

TEST_F(TutorialFrameworkTest, AWaitingStepStartsAfterItsRealSecondsAlsoWhilePaused) {
    BaseTutorial* tutorial = MakeTutorial("GameplayHealthBar", 2, 1.0f);
    platform::Time::timeScale = 0;
    manager->StartTutorial(tutorial);
    // Game time stands still, so only real seconds can end the wait. The checks bracket it: 0.9 s
    // is short of one second, 0.2 s more makes 1.1 s.
    RunFor(0.9);
    EXPECT_FALSE(StepActive(tutorial, 0));
    RunFor(0.2);
    EXPECT_TRUE(StepActive(tutorial, 0));
    manager->CompleteCurrentTutorialStep();
    EXPECT_FALSE(StepActive(tutorial, 1)) << "the next one waits its second too";
    manager->CompleteCurrentTutorialStep();  // not started yet: cannot complete
    EXPECT_EQ(tutorial->CurrentStepIndex(), 1);
    RunFor(1.1);
    EXPECT_TRUE(StepActive(tutorial, 1));
}

TEST_F(TutorialFrameworkTest, AStepThatNeverStartedCannotComplete) {
    BaseTutorial* tutorial = MakeTutorial("MainScreenEnergy", 2);
    TutorialStep* second = tutorial->steps[1].get();
    manager->StartTutorial(tutorial);
    // The second step reports its completion itself while the first is still active; the report
    // must be ignored and not move the index on.
    second->OnStepComplete();
    EXPECT_EQ(tutorial->CurrentStepIndex(), 0);
    EXPECT_TRUE(StepActive(tutorial, 0));
}

TEST_F(TutorialFrameworkTest, CompletingWithNoTutorialRunningDoesNothing) {
    BaseTutorial* tutorial = MakeTutorial("VisitShopForGrenade", 1);
    manager->CompleteCurrentTutorialStep();
    EXPECT_FALSE(manager->IsTutorialRunning());
    EXPECT_EQ(Stored("VisitShopForGrenade"), 1);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}
