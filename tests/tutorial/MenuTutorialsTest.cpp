// The main menu's tutorials in the whole game's real "Main Scene": which of the level selection's
// tutorials a record starts and what their ring lands on, the way from the PLAY tutorial into the
// level selection's, the guide's animation, and the dimmed background drawn over every widget but
// the ringed one.
#include <algorithm>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "session/InProcessGame.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialGuide.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialView.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/MainView.h"
#include "ui/menus/ZoneItem.h"
#include "ui/views/UIManager.h"

using platform::PlayerPrefs;

namespace {

// The level selection's own tutorials. The first test clears these before each case and afterwards
// checks that just the ones given as done are recorded.
const char* const kSelectionKeys[] = {"LevelSelection", "DefenceLevels", "RescueLevels"};

// Works on the real main menu through the static instances of the game. The helpers look up the
// manager and the views afresh at each call, so the tests don't keep pointers to them across a
// scene change.
class MenuTutorialsTest : public zintra_test::InProcessGame {
protected:
    void SetUp() override {
        StartGame(false);
        ASSERT_EQ(scenes().activeSceneName(), "Main Scene");
    }
    static TutorialManager* manager() { return TutorialManager::instance; }
    static TutorialView* overlay() { return GlobalUIManager::Find<TutorialView>(); }
    static LevelSelectionView* selection() { return UIManager::Find<LevelSelectionView>(); }
    // An empty string stands for no tutorial, which lets the result be compared directly with a
    // case's "starts" field.
    static std::string Running() {
        return manager() && manager()->currentTutorial ? manager()->currentTutorial->prefsKey : "";
    }
    // Waits for the running tutorial's first step to put the overlay up.
    void UntilOverlay() {
        // Gives up quietly after 240 frames. If the overlay did not come up, it is the checks that
        // follow in the test that fail.
        for (int i = 0; i < 240 && !overlay()->IsActive(); ++i) Frames(1);
        Frames(2);
    }
    // The path of an object below the menu's canvas, from the canvas on ("LevelSelectionView/...").
    static std::string Below(const platform::GameObject* go, const char* root) {
        std::string path;
        // Climbs from the object to the root and puts each name in front, leaving the root out. A
        // Text in ZoneScreenButton in MainView gives "MainView/ZoneScreenButton/Text". If no
        // ancestor has the root's name, the climb goes to the top and the path holds every name on
        // the way.
        for (; go && go->name != root; go = go->parent())
            path = path.empty() ? go->name : go->name + "/" + path;
        return path;
    }
};

// Compares centres only, within 2 units on each axis, so the ring may be larger than its target. A
// rect from (100, 40) to (140, 80) has its centre at (120, 60).
bool Centred(const platform::RectTransform* ring, const platform::RectTransform* on) {
    const platform::UiRect r = ring->screenRect(), w = on->screenRect();
    const platform::Vector2 a = (r.min + r.max) * 0.5f, b = (w.min + w.max) * 0.5f;
    return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

}  // namespace

// Opens and closes the level selection once per case with a different record. Leaving before the
// tutorial ends must take it down without marking it as seen.
TEST_F(MenuTutorialsTest, TheLevelSelectionStartsTheTutorialTheRecordHasReachedAndRingsItsLevel) {
    // The main view's own tutorials are done: each showing of the main view is then quiet.
    PlayerPrefs::SetInt("Play", 0);
    PlayerPrefs::SetInt("MainScreenEnergy", 0);
    ASSERT_EQ(Running(), "Play");
    // Switching the tutorial's object off must clear the overlay at once: no frame runs before the
    // check on the next line.
    manager()->currentTutorial->gameObject()->SetActive(false);  // and the one already up goes
    ASSERT_FALSE(overlay()->IsActive());
    struct Case {
        const char* what;
        int zone, level;
        std::vector<const char*> done;
        const char* starts;  // "" for none
        const char* ring;    // the level button part the first step rings, under the zone block's grid
    };
    // The record counts zones and levels from 0, but the names of the level buttons count from 1.
    // Zone 0 level 3 is therefore LevelItem_1_4, and level 11 is LevelItem_1_12.
    const Case cases[] = {
        {"a new player", 0, 0, {}, "LevelSelection", ""},
        {"seen once", 0, 0, {"LevelSelection"}, "", ""},
        {"the level before the first defence mission", 0, 2, {"LevelSelection"}, "", ""},
        {"the first defence mission is next",
         0,
         3,
         {"LevelSelection"},
         "DefenceLevels",
         "LevelItem_1_4/Picture"},
        {"defence seen", 0, 6, {"LevelSelection", "DefenceLevels"}, "", ""},
        {"the first rescue mission is next",
         0,
         11,
         {"LevelSelection", "DefenceLevels"},
         "RescueLevels",
         "LevelItem_1_12/Picture"},
        {"an older record: the mission at hand first", 0, 11, {}, "RescueLevels", "LevelItem_1_12/Picture"},
        {"zone 2 level 1 has not reached level index 3", 1, 0, {"LevelSelection"}, "", ""},
        {"all seen", 2, 15, {"LevelSelection", "DefenceLevels", "RescueLevels"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the keys puts each case back to nothing seen, after which only the case's own
        // are stored as 0. Without this, the flags of the case before would decide what starts.
        for (const char* key : kSelectionKeys) PlayerPrefs::DeleteKey(key);
        for (const char* key : c.done) PlayerPrefs::SetInt(key, 0);
        DataManager::_instance->playerData.zone = c.zone;
        DataManager::_instance->playerData.level = c.level;
        selection()->Show();
        Frames(2);
        EXPECT_EQ(Running(), c.starts);
        // Tests the first character, so an empty ring name skips the ring checks. The new player's
        // case starts a tutorial but has no ring to compare.
        if (*c.ring) {
            UntilOverlay();
            auto* ring = platform::RectTransform::Of(overlay()->goCircle.get());
            // Looks in the first zone's block only, which is enough because the cases that name a
            // ring are all in zone 0.
            platform::Transform* grid = selection()->listZoneItems[0]->levelParent->transform();
            platform::Transform* target = grid->Find(c.ring);
            ASSERT_NE(target, nullptr) << c.ring;
            EXPECT_TRUE(Centred(ring, platform::RectTransform::Of(target->gameObject())));
            EXPECT_EQ(overlay()->SpotlitWidget(), target->gameObject()) << "the ringed badge stays bright";
        }
        selection()->Hide();
        RunFor(0.5);
        EXPECT_EQ(Running(), "") << "leaving the screen ends its tutorial";
        EXPECT_FALSE(overlay()->IsActive());
        // For each key, being stored as 0 must match being in the case's done list. With
        // "LevelSelection" done and the defence tutorial interrupted, "DefenceLevels" is still
        // missing, reads as 1 and so agrees with not being listed. The names are compared as
        // strings, since comparing the pointers would not compare the text.
        for (const char* key : kSelectionKeys)
            EXPECT_EQ(PlayerPrefs::GetInt(key, 1) == 0,
                      std::find_if(c.done.begin(), c.done.end(),
                                   [&](const char* k) { return std::string(k) == key; }) != c.done.end())
                << key << ": a tutorial left half-way is not recorded";
    }
}

// Goes from the PLAY ring through the level selection's steps to the start of a level, using the
// overlay's own click handlers.
TEST_F(MenuTutorialsTest, ThePlayTutorialsRingLeadsIntoTheLevelSelectionsWhichStartsTheFirstLevel) {
    ASSERT_EQ(Running(), "Play");
    UntilOverlay();
    // No frame runs between this click and the four checks below, so recording the tutorial,
    // opening the view and starting the next tutorial must all happen within the call.
    overlay()->OnCircleClick();
    EXPECT_EQ(PlayerPrefs::GetInt("Play", 1), 0);
    EXPECT_TRUE(selection()->IsActive());
    EXPECT_EQ(Running(), "LevelSelection") << "the level selection's own tutorial holds the manager";
    // The first three steps go on with a tap on the prompt. The fourth is handled after the loop,
    // because it ends with a click on its ring.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        UntilOverlay();
        RunFor(4);  // the message is typed, then the prompt
        overlay()->OnTapHereToContinueClick();
        EXPECT_EQ(Running(), "LevelSelection");
    }
    UntilOverlay();
    RunFor(2);
    auto* ring = platform::RectTransform::Of(overlay()->goCircle.get());
    platform::GameObject* first = selection()->CurrentLevelItem()->gameObject();
    EXPECT_TRUE(Centred(ring, platform::RectTransform::Of(first))) << "the last ring is on the orange level";
    EXPECT_EQ(overlay()->SpotlitWidget(), first);
    overlay()->OnCircleClick();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelSelection", 1), 0);
    // The scene change takes some frames, so this waits for it, up to 600, and the check below
    // reports if it did not come.
    for (int i = 0; i < 600 && scenes().activeSceneName() != "Gameplay Scene"; ++i) Frames(1);
    EXPECT_EQ(scenes().activeSceneName(), "Gameplay Scene") << "the ring's tap started the level";
}

// With the time scale at 0, only animation that runs on unscaled time still moves, and both the
// sway and the blink have to.
TEST_F(MenuTutorialsTest, TheGuideSwaysAndBlinksWhileAMessageShowsEvenWithTheGamePaused) {
    UntilOverlay();
    platform::Animator* animator = overlay()->animChar.get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("TutorialChar"));
    auto* guide = animator->GetComponent<TutorialGuide>();
    ASSERT_NE(guide, nullptr);
    // The time scale is shared by the whole process. The ASSERTs come before it is set to 0,
    // because one failing later would leave the test with time stopped.
    platform::Time::timeScale = 0;
    const platform::Quaternion rest = animator->transform()->localRotation();
    bool swayed = false, blinked = false;
    // Watches 300 frames and keeps each flag once it is set, since a blink may be over long before
    // the loop ends.
    for (int i = 0; i < 5 * 60; ++i) {
        Frames(1);
        swayed = swayed || animator->transform()->localRotation() != rest;
        blinked = blinked || guide->isBlinking();
    }
    platform::Time::timeScale = 1;
    EXPECT_TRUE(swayed);
    EXPECT_TRUE(blinked);
    overlay()->Hide();
    RunFor(0.5);
    EXPECT_FALSE(guide->isBlinking()) << "hidden with the eyes open";
}

// Rebuilds the frame's draw order as a list of paths, then compares positions in it: widgets below
// the dimmed background, the PLAY button above it, and the ring above the button.
TEST_F(MenuTutorialsTest, TheDimmedBackgroundDrawsOverEveryMenuWidgetButTheRingedOne) {
    ASSERT_EQ(Running(), "Play");
    UntilOverlay();
    // Everything drawn this frame, bottom first, as "MainView/ZoneScreenButton/Text" and the like.
    std::vector<std::string> drawn;
    for (platform::Canvas* canvas : platform::Canvas::Ordered(world.get())) {
        // Rebuilt here so that the elements read next match the current state of the canvas.
        canvas->Rebuild();
        for (const platform::UiElement& e : canvas->elements()) {
            const platform::GameObject* go = e.component->gameObject();
            const std::string path = Below(go, "GlobalCanvas");
            // Overlay elements are named from GlobalCanvas and the rest from the menu's Canvas.
            // Calling rfind with position 0 and comparing with 0 tests whether the path starts
            // with the prefix.
            drawn.push_back(path.rfind("TutorialView", 0) == 0 ? path : Below(go, "Canvas"));
        }
    }
    auto first = [&](const std::string& prefix) {
        return std::find_if(drawn.begin(), drawn.end(),
                            [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    };
    auto last = [&](const std::string& prefix) {
        return std::find_if(drawn.rbegin(), drawn.rend(),
                            [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    };
    const auto dim = first("TutorialView/Bg");
    ASSERT_NE(dim, drawn.end());
    for (const char* widget :
         {"MainView/ZoneScreenButton", "MainView/FeedbackParent", "MainView/AdButton", "MainView/ShopButton",
          "MainView/SettingButton", "MainView/RestArea", "MainView/QuitButton", "MainView/Title"}) {
        SCOPED_TRACE(widget);
        ASSERT_NE(first(widget), drawn.end());
        // Requires the widget's topmost element to lie below the first element of the dimmed
        // background. last() gives a reverse iterator, whose base() is one past the element: for a
        // match at index 6 it points to 7, and subtracting 1 gives 6 again.
        EXPECT_LT(last(widget).base() - 1 - drawn.begin(), dim - drawn.begin()) << "drawn over the dim";
    }
    const auto play = first("MainView/StartButton");
    ASSERT_NE(play, drawn.end());
    EXPECT_GT(play - drawn.begin(), dim - drawn.begin()) << "the ringed PLAY button stays bright";
    // Uses the button's last element, so the ring has to be above its label and any other child as
    // well as its background.
    EXPECT_GT(first("TutorialView/Circle") - drawn.begin(),
              last("MainView/StartButton").base() - 1 - drawn.begin())
        << "the ring draws over the widget it lifts, and so takes its taps";
    platform::GameObject* button =
        UIManager::Find<MainView>()->transform()->Find("StartButton")->gameObject();
    EXPECT_EQ(overlay()->SpotlitWidget(), button);
    overlay()->OnCircleClick();
    Frames(2);
    auto* lift = button->GetComponent<platform::Canvas>();
    // Passes both when the extra canvas has been removed and when it is only disabled, as either
    // puts the button back in the menu's own order.
    EXPECT_TRUE(!lift || !lift->enabled()) << "the button sinks back once its step is done";
}
