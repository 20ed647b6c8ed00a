// The tutorials of a level in the shipped "Gameplay Scene", started the way the game starts them:
// which one a level start (or a win) runs for a record, and what the rescue level's minimap steps
// light up.
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "levels/BaseLevel.h"
#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MinimapMarker.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "session/GameplayGameManager.h"
#include "session/InProcessGame.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/MinimapIconHighlightTutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"

namespace {

// These are the prefsKey strings of the tutorials. Seen() resets just the keys listed here, so a
// level tutorial missing from the list would carry its flag from one table row into the next.
const std::vector<std::string> kLevelTutorials{"GameplayHealthBar", "WeaponWheelTutorial", "RescueTakeHome",
                                               "LevelCompleteRewards"};

// Drives the whole game in process: a test writes the player record and the seen flags, loads the
// gameplay scene, then asks the TutorialManager what is running. The tables reuse one game for all
// their rows, so a row must set whatever it depends on before StartLevel().
class GameplayTutorialsTest : public zintra_test::InProcessGame {
protected:
    void SetUp() override {
        StartGame(false);
        ASSERT_EQ(scenes().activeSceneName(), "Main Scene");
    }

    // Returns a reference to the live record, so writing through it changes what the next level
    // load reads.
    PlayerData& record() const { return DataManager::_instance->playerData; }

    // Every level tutorial still to come but those in `done`.
    static void Seen(const std::vector<std::string>& done) {
        // A stored 1 means still to come and 0 means seen. Writing 1 to the whole list first
        // clears what an earlier row left: Seen({"GameplayHealthBar"}) ends with that key at 0 and
        // the other three at 1.
        for (const std::string& key : kLevelTutorials) platform::PlayerPrefs::SetInt(key, 1);
        for (const std::string& key : done) platform::PlayerPrefs::SetInt(key, 0);
    }

    // Loads the record's level and waits for it to run.
    void StartLevel() {
        GameManager::_instance->LoadGameplayScene();
        RunUntilLoaded();
        // The scene being loaded does not yet mean play has begun, so this allows up to 300 more
        // frames for the player and the HUD to appear.
        for (int i = 0; i < 300 && !Playing(); ++i) Frames(1);
        ASSERT_TRUE(session() && session()->_player) << "no level started";
    }

    static GameplayGameManager* session() { return GameplayGameManager::_instance; }
    // The order of the tests matters: while a scene loads, the session or the HUD may be null, and
    // each is checked before it is used.
    static bool Playing() { return session() && session()->_player && hud() && hud()->IsActive(); }
    static GameplayView* hud() { return GameplayUIManager::Find<GameplayView>(); }
    // Gives null both when there is no manager and when the manager has no tutorial, so callers
    // need one check.
    static BaseTutorial* Running() {
        return TutorialManager::instance ? TutorialManager::instance->currentTutorial.get() : nullptr;
    }
    static std::string RunningKey() {
        BaseTutorial* t = Running();
        return t ? t->prefsKey : "none";
    }

    // The index alone is not enough, because a step is already the current one while its opening
    // wait runs. IsRunning() tells the two apart.
    static bool AtStep(int index) {
        BaseTutorial* t = Running();
        return t && t->CurrentStepIndex() == index && t->GetCurrentStep()->IsRunning();
    }
    // Runs until step `index` of the running tutorial has started (its wait and its typing done).
    void UntilStep(int index) {
        // Polls for at most 600 frames, so a step that does not start fails with its index instead
        // of hanging the test. The 1.5 s afterwards lets the message finish typing.
        for (int i = 0; i < 600 && !AtStep(index); ++i) Frames(1);
        ASSERT_TRUE(AtStep(index)) << "step " << index << " never started";
        RunFor(1.5);
    }
    void Tap() {
        // Completes the step through the manager, without a click on the overlay, so it works
        // alike for steps with and without a ring.
        TutorialManager::instance->CompleteCurrentTutorialStep();
        Frames(2);
    }
};

// Each row sets zone, level, weapons and seen flags, loads the level and compares the running key.
// Several rows differ in one input, such as the health bar being seen or not, and so pin down
// which tutorial goes first when two are due.
TEST_F(GameplayTutorialsTest, ALevelStartRunsTheTutorialItsRecordIsDueFor) {
    struct Row {
        const char* what;
        int zone, level;
        std::vector<WeaponType> owned;   // besides the pistol
        std::vector<WeaponType> onSale;  // available, not bought
        std::vector<std::string> done;
        const char* expected;
    };
    const std::string bar = "GameplayHealthBar", wheel = "WeaponWheelTutorial", rescue = "RescueTakeHome";
    const Row rows[] = {
        {"the first level", 0, 0, {}, {}, {}, "none"},
        {"the second level", 0, 1, {}, {}, {}, "GameplayHealthBar"},
        {"the second level, health bar seen", 0, 1, {}, {}, {bar}, "none"},
        {"a second gun: the wheel first", 0, 1, {WeaponType::Shotgun}, {}, {}, "WeaponWheelTutorial"},
        {"the knife, last of the list, owned", 0, 4, {WeaponType::Knife}, {}, {bar}, "WeaponWheelTutorial"},
        {"a gun on sale but not bought", 0, 4, {}, {WeaponType::Shotgun}, {bar}, "none"},
        {"a second gun, the weapon wheel seen", 0, 4, {WeaponType::Shotgun}, {}, {bar, wheel}, "none"},
        {"the first rescue level", 0, 11, {}, {}, {bar}, "RescueTakeHome"},
        {"a rescue level, the health bar due: the HUD's first", 0, 11, {}, {}, {}, "GameplayHealthBar"},
        {"an elimination level", 0, 12, {}, {}, {bar}, "none"},
        {"a defence level", 0, 13, {}, {}, {bar}, "none"},
        {"a rescue level of a later zone, early in it", 1, 1, {}, {}, {bar}, "RescueTakeHome"},
        {"a rescue level, take-home seen", 1, 1, {}, {}, {bar, rescue}, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        record().zone = row.zone;
        record().level = row.level;
        // Starts at 1 to leave the pistol at index 0 alone. The other weapons are locked again, or
        // a shotgun owned in one row would still bring up the weapon wheel in the next.
        for (std::size_t i = 1; i < record().weapons.size(); ++i)
            record().weapons[i].isUnlocked = record().weapons[i].isAvailable = false;
        // A WeaponType's numeric value is used as its index into the record's weapons, so the enum
        // and that list have to keep the same order.
        for (WeaponType t : row.onSale) record().weapons[static_cast<std::size_t>(t)].isAvailable = true;
        for (WeaponType t : row.owned)
            record().weapons[static_cast<std::size_t>(t)].isUnlocked =
                record().weapons[static_cast<std::size_t>(t)].isAvailable = true;
        Seen(row.done);
        StartLevel();
        // The key is set before the step shows, so without this wait the check on IsRunning()
        // below would fail for a tutorial that had started correctly.
        RunFor(2.5);  // past the first step's wait
        EXPECT_EQ(RunningKey(), row.expected);
        if (BaseTutorial* t = Running()) {
            EXPECT_TRUE(t->GetCurrentStep()->IsRunning()) << "its first step shows";
        }
        // Guards the table against changed level data. Rows with level 11, or zone 1 level 1, must
        // load a rescue level and the rest must not: zone 0 level 12 gives false on both sides,
        // zone 1 level 1 gives true on both.
        const bool rescueLevel = session()->gameplayType == GameplayType::Rescue;
        EXPECT_EQ(rescueLevel, row.level == 11 || (row.zone == 1 && row.level == 1));
    }
}

// The rows depend on their order: the first win records the rewards tutorial as seen, and the
// second row runs with that flag still stored.
TEST_F(GameplayTutorialsTest, TheFirstWinTeachesTheRewardsOnceAndALaterWinDoesNot) {
    struct Row {
        const char* what;
        int level;
        const char* expected;
    };
    const Row rows[] = {{"the first win", 0, "LevelCompleteRewards"}, {"the second win", 1, "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        record().zone = 0;
        record().level = row.level;
        // Only the first row resets the flags. Doing it again for the second would mark the
        // rewards tutorial as still to come and wipe out what the first row recorded.
        if (row.level == 0) Seen({"GameplayHealthBar"});
        StartLevel();
        RunFor(1);
        // Nothing may be running before the win, so that a key found afterwards can only come from
        // the win itself.
        ASSERT_EQ(RunningKey(), "none");
        session()->LevelComplete();
        auto* view = GameplayUIManager::Find<LevelCompleteView>();
        for (int i = 0; i < 600 && !view->IsActive(); ++i) Frames(1);
        ASSERT_TRUE(view->IsActive());
        RunFor(3);
        ASSERT_EQ(RunningKey(), row.expected);
        if (!Running()) continue;
        // The count is taken up front because the last tap ends the tutorial, after which
        // Running() is null and its steps can't be read.
        const int steps = static_cast<int>(Running()->steps.size());
        for (int i = 0; i < steps; ++i) {
            UntilStep(i);
            Tap();
        }
        EXPECT_EQ(RunningKey(), "none");
        // The fallback is 1, so a key that was not stored reads as unseen. The check passes only
        // if finishing the tutorial really wrote 0.
        EXPECT_EQ(platform::PlayerPrefs::GetInt("LevelCompleteRewards", 1), 0);
    }
}

// Both rows leave the health bar tutorial at its first step. A win lets the rewards tutorial take
// over the overlay, while a loss has to leave the overlay down.
TEST_F(GameplayTutorialsTest, ALevelThatEndsMidTutorialTakesItsOverlayDownUnrecorded) {
    struct Row {
        const char* what;
        bool won;
        const char* after;  // what runs over the view that follows
    };
    const Row rows[] = {{"won", true, "LevelCompleteRewards"}, {"lost", false, "none"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        record().zone = 0;
        record().level = 1;
        // Marks the tutorials as still to come, including the rewards one that the won row expects
        // next. At zone 0 level 1 the health bar is the one that starts.
        Seen({});
        StartLevel();
        UntilStep(0);
        ASSERT_EQ(RunningKey(), "GameplayHealthBar");
        if (row.won) {
            session()->LevelComplete();
        } else {
            session()->LevelFail();
        }
        RunFor(3);
        EXPECT_EQ(RunningKey(), row.after);
        auto* overlay = GlobalUIManager::Find<TutorialView>();
        ASSERT_TRUE(overlay);
        // Compares two states instead of expecting a fixed value: after the win both are true,
        // after the loss both are false.
        EXPECT_EQ(overlay->IsActive(), Running() != nullptr) << "no overlay left without its tutorial";
        EXPECT_EQ(platform::PlayerPrefs::GetInt("GameplayHealthBar", 1), 1) << "comes again next level";
    }
}

platform::MinimapMarker* MarkerOf(platform::GameObject* go) {
    return go->GetComponentInChildren<platform::MinimapMarker>(true);
}

// Follows three markers through the three steps of the rescue tutorial. The second hostage's
// marker is the control: its size must stay the same in each row.
TEST_F(GameplayTutorialsTest, TheRescueStepsLightTheHostageMarkerThenTheSafePlacesAndPutThemBack) {
    record().zone = 0;
    record().level = 11;
    Seen({"GameplayHealthBar"});
    StartLevel();
    auto* level = dynamic_cast<LevelRescue*>(session()->GetCurrentLevel());
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(RunningKey(), "RescueTakeHome");
    // The sizes and the colour below must be read before the first step shows. Once it has, the
    // hostage marker is already enlarged and flashing, and the saved values would be wrong.
    ASSERT_FALSE(Running()->GetCurrentStep()->IsRunning()) << "the first step still waits";
    // Uses the first two rescue objects, so the level at zone 0 level 11 needs at least two
    // hostages.
    platform::MinimapMarker* hostage = MarkerOf(level->_rescueObject[0]->gameObject());
    platform::MinimapMarker* second = MarkerOf(level->_rescueObject[1]->gameObject());
    platform::MinimapMarker* home = MarkerOf(level->endPoint->gameObject());
    ASSERT_TRUE(hostage && second && home);
    const float hostageSize = hostage->size, secondSize = second->size, homeSize = home->size;
    const platform::Color hostageColor = hostage->color;

    struct Row {
        const char* what;
        float hostage, second, home;  // marker sizes while the step shows
    };
    // Taken from the tutorial's own constant, so the expected sizes follow if the highlight scale
    // is changed.
    const float lit = MinimapIconHighlightTutorial::kHighlightScale;
    const Row rows[] = {{"the hostages", hostageSize * lit, secondSize, homeSize},
                        {"the safe place", hostageSize, secondSize, homeSize * lit},
                        {"on the way", hostageSize, secondSize, homeSize}};
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The index goes up with the rows, so row 0 checks step 0 and so on. The tap at the end of
        // the loop body brings on the next step, and the third tap ends the tutorial.
        UntilStep(index++);
        EXPECT_FLOAT_EQ(hostage->size, row.hostage);
        EXPECT_FLOAT_EQ(second->size, row.second) << "only the first hostage is marked";
        EXPECT_FLOAT_EQ(home->size, row.home);
        // True for the first row alone: the other two hold a copy of hostageSize itself, so the
        // exact float comparison is sound.
        if (row.hostage != hostageSize) {  // a lit marker flashes: its colour changes as it shows
            const platform::Color before = hostage->color;
            RunFor(0.2);
            EXPECT_NE(hostage->color.r, before.r) << "flashing";
        }
        Tap();
    }
    EXPECT_EQ(RunningKey(), "none");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RescueTakeHome", 1), 0);
    EXPECT_FLOAT_EQ(hostage->size, hostageSize);
    EXPECT_FLOAT_EQ(home->size, homeSize);
    // The colour is compared exactly because it must be the saved one put back, not a flash that
    // happened to stop near it.
    EXPECT_EQ(hostage->color.r, hostageColor.r) << "and its own colour back";
    EXPECT_EQ(hostage->color.g, hostageColor.g);
}

}  // namespace
