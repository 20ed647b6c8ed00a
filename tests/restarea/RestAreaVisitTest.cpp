// Arriving in the rest area: what each visit opens, the guests on the chairs by weekday, the
// character with its guns put away, and the music that changes between visits.
#include <algorithm>
#include <set>

#include "platform/core/GameObject.h"
#include "restarea/ChairInteraction.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaTestKit.h"
#include "services/SoundManager.h"
#include "weapons/WeaponBase.h"

namespace zintra_test {
namespace {

// Makes visits through the menu and compares what the scene has set up on arrival: the food menu,
// the guests, the weapons and the music. Tests with several visits end each one by loading the
// main scene and waiting, so that the next Visit starts from a settled state. Static members of
// RestAreaUIManager, such as the tutorial hook and the current track's index, outlive the scene,
// and the music test relies on that to compare two visits. The guest share and the track choice
// are static functions and are tested without a world.
TEST_F(RestAreaTest, OnlyAnEnergyVisitOpensTheFoodMenuByItself) {
    struct Case {
        RestAreaVisitReason asked;
        int lives;
        bool menuOpen;
    };
    // The menu opens for an Energy visit or when no lives are left. Roam with 0 lives therefore
    // opens it too, and Energy opens it even with 5 lives in hand.
    const Case cases[] = {{RestAreaVisitReason::Roam, 3, false},
                          {RestAreaVisitReason::Roam, 0, true},
                          {RestAreaVisitReason::Energy, 0, true},
                          {RestAreaVisitReason::Energy, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reason " << static_cast<int>(c.asked) << ", lives " << c.lives);
        Visit(c.asked, c.lives);
        EXPECT_EQ(Menu()->IsActive(), c.menuOpen);
        EXPECT_TRUE(GameManager::IsRestAreaVisit());
        GameManager::_instance->LoadMainScene();
        RunUntilLoaded();
    }
}

TEST_F(RestAreaTest, NoTutorialRunningIsWhatLetsTheMenuOpenAndTheLeaveButtonShow) {
    // The hook has to be in place before the visit, because an energy visit opens the menu on
    // arrival.
    RestAreaUIManager::tutorialRunning = [] { return true; };
    Visit(RestAreaVisitReason::Energy, 0);
    EXPECT_FALSE(Menu()->IsActive());
    EXPECT_FALSE(RestAreaUIManager::_instance->buttonLeave->activeSelf());
    RestAreaUIManager::_instance->OnLeave();
    RunUntilLoaded();
    EXPECT_EQ(Scene(), "RestArea");
    // An empty hook means that no tutorial is running. One frame later the button shows, so the
    // state is followed during the visit and not just read on arrival.
    RestAreaUIManager::tutorialRunning = nullptr;
    Frames(1);
    EXPECT_TRUE(RestAreaUIManager::_instance->buttonLeave->activeSelf());
}

TEST_F(RestAreaTest, TheCharacterArrivesWithEveryWeaponPutAwayAndEndlessAmmunition) {
    Visit(RestAreaVisitReason::Roam);
    ASSERT_NE(Character(), nullptr);
    // An empty list would let the loop below pass without checking a single weapon.
    ASSERT_FALSE(Character()->listWeaponBase.empty());
    for (const auto& weapon : Character()->listWeaponBase) {
        ASSERT_TRUE(weapon);
        EXPECT_FALSE(weapon->gameObject()->activeSelf()) << weapon->gameObject()->name;
    }
    EXPECT_EQ(Area()->currentBaseInteraction, nullptr);
}

TEST_F(RestAreaTest, GuestsTakeAThirdToAHalfOfTheChairsOnWeekdaysAndMoreOnSundays) {
    struct Case {
        platform::DateTime day;
        int least, most;
    };
    const Case cases[] = {{Wednesday(), 3, 5}, {Sunday(), 6, 8}};
    for (const Case& c : cases) {
        // The clock is set before the visit, since the guests are seated while the scene comes up.
        platform::WallClock::SetFixed(c.day);
        // The number of guests may differ between visits of the same day, so several are checked
        // against the range.
        for (int visit = 0; visit < 4; ++visit) {
            Visit(RestAreaVisitReason::Roam);
            ASSERT_EQ(Area()->chairs.size(), 10u);
            const auto taken = std::count_if(Area()->chairs.begin(), Area()->chairs.end(),
                                             [](const auto& chair) { return chair->IsOccupied(); });
            EXPECT_GE(taken, c.least);
            EXPECT_LE(taken, c.most);
            GameManager::_instance->LoadMainScene();
            RunUntilLoaded();
        }
    }
}

TEST(RestAreaGuestCountTest, TheShareOfTheChairsRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        int chairs, percent, guests;
    };
    // The share is chairs times percent over 100, with an exact half going to the even number. For
    // 10 chairs, 35 percent is 3.5 and gives 4, 45 percent is 4.5 and also gives 4, and 65 percent
    // is 6.5 and gives 6. Rounding halves up would fail on the last two.
    const Case cases[] = {{10, 30, 3}, {10, 35, 4}, {10, 45, 4}, {10, 49, 5}, {10, 60, 6},
                          {10, 65, 6}, {10, 75, 8}, {10, 79, 8}, {0, 40, 0},  {3, 50, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(RestArea::GuestCount(c.chairs, c.percent), c.guests)
            << c.chairs << " chairs at " << c.percent;
}

TEST(RestAreaMusicTest, ANewPickNeverRepeatsTheLastTrack) {
    // A previous index of -1 stands for no earlier track, so all three may come. Otherwise one of
    // the three is excluded.
    for (int previous = -1; previous < 3; ++previous) {
        std::set<int> seen;
        // With 200 draws from two or three tracks, a permitted one that never turns up points to a
        // wrong choice and not to bad luck.
        for (int i = 0; i < 200; ++i) {
            const int pick = RestAreaUIManager::PickMusicIndex(3, previous);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, 3);
            ASSERT_NE(pick, previous);
            seen.insert(pick);
        }
        EXPECT_EQ(seen.size(), previous < 0 ? 3u : 2u) << "every other track can come";
    }
    // The rule against repeats gives way when there is no other track, and without any track the
    // result is -1.
    EXPECT_EQ(RestAreaUIManager::PickMusicIndex(1, 0), 0) << "a single track plays again";
    EXPECT_EQ(RestAreaUIManager::PickMusicIndex(0, -1), -1);
}

TEST_F(RestAreaTest, TwoVisitsPlayTwoDifferentTracksAndShowTheirCredit) {
    std::string credits[2];
    int tracks[2];
    for (int visit = 0; visit < 2; ++visit) {
        Visit(RestAreaVisitReason::Roam);
        // Read during the visit, before the next one picks a new track.
        tracks[visit] = RestAreaUIManager::CurrentMusicDataIndex;
        auto* credit = At<platform::Text>("RestAreaCanvas/MusicCreditView/Credit/CreditText");
        ASSERT_NE(credit, nullptr);
        EXPECT_TRUE(world->FindByPath("RestAreaCanvas/MusicCreditView")->activeSelf());
        credits[visit] = credit->text;
        EXPECT_EQ(credits[visit], "Music By : " + RestAreaUIManager::CurrentMusicData()->url);
        GameManager::_instance->LoadMainScene();
        RunUntilLoaded();
    }
    EXPECT_NE(tracks[0], tracks[1]);
    EXPECT_NE(credits[0], credits[1]);
}

TEST_F(RestAreaTest, TheCreditLineGoesAfterThreeSecondsAndAClickOpensItsAddress) {
    Visit(RestAreaVisitReason::Roam);
    platform::GameObject* view = world->FindByPath("RestAreaCanvas/MusicCreditView");
    // Starting the music again restarts the credit's three seconds, part of which the visit has
    // already used.
    RestAreaUIManager::_instance->PlayMusic();
    // The checks at 2.8 and 3.2 seconds enclose the three second mark, with a little room for
    // frame steps.
    RunFor(2.8);
    EXPECT_TRUE(view->activeSelf());
    RunFor(0.4);
    EXPECT_FALSE(view->activeSelf());
    // The credit is hidden by now and Press needs a visible button, so the music is started once
    // more to bring it back.
    RestAreaUIManager::_instance->PlayMusic();
    Press("RestAreaCanvas/MusicCreditView/Credit");
    // The fixture has the opener record addresses without opening them.
    EXPECT_EQ(platform::UrlOpener::lastOpened(), RestAreaUIManager::CurrentMusicData()->url);
    EXPECT_FALSE(view->activeSelf());
}

}  // namespace
}  // namespace zintra_test
