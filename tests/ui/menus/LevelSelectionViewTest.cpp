// The level selection built from its shipped template: the states of the level buttons for a
// given progress, the weapon pictures of locked levels, and what a press does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameTypes.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LivesSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/NoEnergyView.h"
#include "ui/menus/SelectionTypes.h"
#include "ui/menus/ZoneItem.h"
#include "ui/views/GlobalUIManager.h"

using namespace platform;

namespace {

// A menu world with the player record, energy, the global popups and the level selection.
class LevelSelectionTest : public zintra_test::GameWorldTest {
protected:
    // Types are registered before any template is loaded, and the record is stored before the data
    // manager is made, so the manager finds a record when it starts.
    LevelSelectionTest() {
        RegisterEngineTypes();
        RegisterGameTypes();
        RegisterMainMenuTypes();
        RegisterSelectionTypes();
        canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();

        // A stored record, so the weapon tables (not needed here) are never read for a new one.
        PlayerPrefs::SetString("PDATA", R"({"zone":0,"level":0})");
        dataManager = zintra_test::MakeDataManager(*world, "", "config/LevelData.json");
        world->CreateGameObject("LivesSystem")->AddComponent<LivesSystem>();

        GameObject* global = world->CreateGameObject("GlobalUI", canvas->transform());
        // Kept inactive while the popups are loaded and listed, so the manager first becomes
        // active with its views already in place.
        global->SetActive(false);
        auto* manager = global->AddComponent<GlobalUIManager>();
        popup = Load<MessagePopupView>("MessagePopupView", global);
        noEnergy = Load<NoEnergyView>("NoEnergyView", global);
        manager->views = {popup, noEnergy};
        global->SetActive(true);

        view = Load<LevelSelectionView>("LevelSelectionView", canvas);
    }

    // Instantiates the shipped template under the given parent and returns the wanted component
    // from its root object.
    template <class V> V* Load(const std::string& name, GameObject* parent) {
        GameObject* go =
            Instantiate(*AssetDatabase::LoadTemplate("templates/ui/" + name + ".json"), parent->transform());
        return go->GetComponent<V>();
    }

    // The progress is written before Show, because the buttons take their states from the record
    // when the view opens. The frame afterwards lets the layout and the new objects settle.
    void ShowAt(int zone, int level) {
        dataManager->playerData.zone = zone;
        dataManager->playerData.level = level;
        view->Show();
        Frames(1);
    }
    // Takes indexes from 0 and builds names counted from 1: Path(1, 0) ends in
    // ZoneItem_2/Levels/LevelItem_2_1.
    static std::string Path(int z, int l) {
        return "Scroll/Viewport/Content/ZoneItem_" + std::to_string(z + 1) + "/Levels/LevelItem_" +
               std::to_string(z + 1) + "_" + std::to_string(l + 1);
    }
    // Gives null when there is no such button, which lets a test check that a level has none.
    LevelItem* Item(int z, int l) const {
        Transform* t = view->transform()->Find(Path(z, l));
        return t ? t->gameObject()->GetComponent<LevelItem>() : nullptr;
    }
    // An empty reference counts as not shown. The overload below does the same for components,
    // through the object they sit on.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    template <class T> static bool Shown(const Ref<T>& c) { return c && c->gameObject()->activeSelf(); }

    GameObject* canvas = nullptr;
    DataManager* dataManager = nullptr;
    MessagePopupView* popup = nullptr;
    NoEnergyView* noEnergy = nullptr;
    LevelSelectionView* view = nullptr;
};

TEST_F(LevelSelectionTest, AtZoneOneLevelZeroTheFirstZoneIsClearedOneLevelIsCurrentAndTheRestLocked) {
    ShowAt(1, 0);
    const LevelData& levels = *dataManager->levelData;
    // Every configured zone must have a block, as the loops below index the blocks by zone number.
    ASSERT_EQ(view->listZoneItems.size(), levels._zoneDataConfigs.size());
    for (int z = 0; z < 5; ++z) {
        ASSERT_EQ(view->listZoneItems[z]->listLevelItem.size(),
                  static_cast<std::size_t>(levels.LevelCount(z)));
        for (int l = 0; l < levels.LevelCount(z); ++l) {
            SCOPED_TRACE(Path(z, l));
            LevelItem* item = Item(z, l);
            ASSERT_NE(item, nullptr);
            // With progress at zone 1, level 0, all of zone 0 is cleared, only the first level of
            // zone 1 is current, and everything after it is locked.
            const bool cleared = z == 0, current = z == 1 && l == 0;
            EXPECT_EQ(item->isLevelCleared, cleared);
            EXPECT_EQ(item->isLevelLocked, !cleared && !current);
            EXPECT_EQ(Shown(item->objectCheckmark), cleared);
            EXPECT_EQ(Shown(item->objectLevelLock), !cleared && !current);
            EXPECT_EQ(Shown(item->textLevelStatus), current);
            // The colours come from the item itself, so the test checks which one is chosen and
            // does not depend on the template's actual values.
            const Color expected = cleared   ? item->clearedColor
                                   : current ? item->currentColor
                                             : item->lockedColor;
            EXPECT_EQ(item->imageBg->color, expected);
            EXPECT_EQ(item->textLevelNumber->text, "Level " + std::to_string(l + 1));
        }
    }
    EXPECT_EQ(Item(1, 0)->textLevelStatus->text, "Continue");
    EXPECT_EQ(view->CurrentLevelItem(), Item(1, 0));
}

// Each block makes one button per level its zone's configuration lists, row by row in its grid,
// and each button's references and press lead to itself.
TEST_F(LevelSelectionTest, EachZoneGetsOneButtonPerConfiguredLevel) {
    // The test assets are the root only while this one configuration is set up; the shipped root
    // is put back before the view is shown, since the view's own assets live there.
    AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
    dataManager->levelData = ConfigRef<LevelData>("config/UnevenLevelData.json");  // zones of 3 and 2 levels
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    ShowAt(0, 1);
    EXPECT_EQ(view->listZoneItems[0]->listLevelItem.size(), 3u);
    EXPECT_EQ(view->listZoneItems[1]->listLevelItem.size(), 2u);
    EXPECT_EQ(view->listZoneItems[2]->listLevelItem.size(), 0u);  // a block without a configured zone
    // Zone 0 lists three levels, so a fourth button at index 3 must not exist.
    EXPECT_EQ(Item(0, 3), nullptr);
    ASSERT_NE(Item(1, 1), nullptr);

    const ZoneItem& zone = *view->listZoneItems[0];
    for (int l = 0; l < 3; ++l) {
        LevelItem* item = Item(0, l);
        ASSERT_NE(item, nullptr);
        // The button found by its path and the one in the zone's list must be the same object, so
        // the order of the list matches the names.
        EXPECT_EQ(item, zone.listLevelItem[l].get());
        EXPECT_EQ(item->imageBg->gameObject(), item->gameObject());
        EXPECT_EQ(item->textLevelNumber->text, "Level " + std::to_string(l + 1));
        // In one row each button stands a whole step to the right of the one before: level index 2
        // sits at twice levelItemStep.x, with y at 0.
        EXPECT_EQ(RectTransform::Of(item->gameObject())->anchoredPosition,
                  Vector2(static_cast<float>(l) * zone.levelItemStep.x, 0));
    }
    EXPECT_EQ(view->CurrentLevelItem(), Item(0, 1));
    // Level 2 is past the current level 1, so the press must bring up the message about finishing
    // the previous level, which shows that the press reaches its own item.
    Item(0, 2)->gameObject()->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_EQ(popup->textPopupDetail->text, LevelItem::kMsgCompletePrevious);
}

TEST_F(LevelSelectionTest, ZoneBlocksAreTitledWithTheirNumberAndConfiguredName) {
    ShowAt(0, 0);
    EXPECT_EQ(view->listZoneItems[0]->textZoneName->text, "Zone 1 : Dustwood Outskirts");
    EXPECT_EQ(view->listZoneItems[4]->textZoneName->text, "Zone 5 : Obsidian Citadel");
    // The picture is chosen by the zone's index, so the second block must use the second entry of
    // the view's sprites.
    EXPECT_EQ(view->listZoneItems[1]->imageZone->sprite, view->zoneSprites[1]);
}

// Each block counts its won levels as the zone overview's cards do, and counts again when shown.
TEST_F(LevelSelectionTest, ZoneBlocksCountTheirWonLevels) {
    ShowAt(1, 6);
    // An earlier zone counts as full, the current zone counts its level index, and later zones
    // count nothing: zone 1, level 6 gives 20, 6, 0, 0 and 0 out of 20.
    const char* const want[] = {"20/20 levels won", "6/20 levels won", "0/20 levels won", "0/20 levels won",
                                "0/20 levels won"};
    for (int z = 0; z < 5; ++z) EXPECT_EQ(view->listZoneItems[z]->textProgress->text, want[z]) << z;
    view->Hide();
    // Gives the hide time to finish, so the next ShowAt is a real second opening that has to
    // refresh the counts.
    Frames(30);
    ShowAt(1, 7);
    EXPECT_EQ(view->listZoneItems[1]->textProgress->text, "7/20 levels won");
}

TEST_F(LevelSelectionTest, TheStatesFollowTheProgressWhenShownAgain) {
    ShowAt(1, 0);
    view->Hide();
    Frames(30);
    // Going back in progress matters here: level index 5 of zone 0 was cleared in the first
    // showing and must now be locked again, with no state left from before.
    dataManager->playerData = PlayerData{};  // the record was cleared
    ShowAt(0, 0);
    EXPECT_FALSE(Item(0, 5)->isLevelCleared);
    EXPECT_TRUE(Item(0, 5)->isLevelLocked);
    EXPECT_EQ(view->CurrentLevelItem(), Item(0, 0));
}

// A weapon picture shows only on a locked level that has one.
TEST_F(LevelSelectionTest, TheWeaponPictureShowsOnlyOnLockedLevelsThatUnlockOne) {
    // Progress is at index 4 of the first zone, so index 3 is cleared, 4 is current and 5 onwards
    // is locked; the cases cover each state with and without a weapon.
    ShowAt(0, 4);
    struct Case {
        int z, l;
        bool shown;
    };
    const Case cases[] = {
        {0, 3, false},  // the knife's level, already cleared
        {0, 4, false},  // current, no picture
        {0, 5, false},  // locked, unlocks nothing
        {0, 6, true},   // locked, the grenade
        {0, 8, true},   // locked, the shotgun
        {1, 0, true},   // locked, the AK-47
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Path(c.z, c.l));
        LevelItem* item = Item(c.z, c.l);
        EXPECT_EQ(Shown(item->imageGunUnlock), c.shown);
        if (c.shown) {
            // A visible picture must also have a sprite, or the locked level would show a blank
            // image.
            EXPECT_FALSE(item->imageGunUnlock->sprite.empty());
        }
    }
    // Moves progress just past index 6, the same item that showed its picture above, so only its
    // change from locked to cleared can hide it.
    dataManager->playerData.level = 7;  // the grenade's level is cleared now
    view->Hide();
    Frames(30);
    ShowAt(0, 7);
    EXPECT_FALSE(Shown(Item(0, 6)->imageGunUnlock));
}

TEST_F(LevelSelectionTest, ShowingSelectsNothingWithoutAnEventSystemAndBackHidesTheView) {
    ShowAt(1, 0);
    EXPECT_TRUE(view->IsActive());
    Transform* back = view->transform()->Find("BackButton");
    ASSERT_NE(back, nullptr);
    back->gameObject()->GetComponent<Button>()->Press();
    // The view does not vanish in the frame of the press, so the closing gets half a second.
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

// The press rules, first match wins.
struct PressCase {
    const char* name;
    int z, l;
    int lives;
    const char* message;  // null: none
    bool noEnergyShown;
    int livesAfter;
};

// GoogleTest finds this overload by argument type and prints the case's name on failure instead of
// the struct's raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the whole menu world from the fixture and adds one press case as the parameter.
class LevelPressTest : public LevelSelectionTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LevelPressTest, ThePressFollowsTheRulesInOrder) {
    const PressCase& c = GetParam();
    // The energy is stored after the fixture has made the lives system, so the case relies on the
    // system picking up the value from this key.
    PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, c.lives);
    ShowAt(1, 0);
    Item(c.z, c.l)->gameObject()->GetComponent<Button>()->Press();
    Frames(1);
    if (c.message) {
        EXPECT_TRUE(popup->IsActive());
        EXPECT_EQ(popup->textPopupDetail->text, c.message);
    } else {
        EXPECT_FALSE(popup->IsActive());
    }
    // Checked in every case, so the no-energy view must also stay closed when a message is shown
    // or the level starts.
    EXPECT_EQ(noEnergy->IsActive(), c.noEnergyShown);
    // 0.9 s stays just short of the one second after which the point is taken, and the further 0.3
    // s goes past it.
    RunFor(0.9);
    EXPECT_EQ(LivesSystem::Instance->GetCurrentLives(), c.lives)
        << "nothing is taken before the animation's 1 s";
    RunFor(0.3);
    EXPECT_EQ(LivesSystem::Instance->GetCurrentLives(), c.livesAfter);
    if (c.message) {
        EXPECT_TRUE(popup->IsActive()) << "the message stays 1.5 s";
        // The run up to here is about 1.2 s, so the message is still up; another 0.8 s brings it
        // to about 2 s, past its display time and fade.
        RunFor(0.8);  // its time and its fade-out
        EXPECT_FALSE(popup->IsActive());
    }
}

// Cleared and locked are decided before energy: the locked level pressed with 0 energy gives the
// message about the previous level, not the no-energy view. Only the current level looks at
// energy, opening that view at 0 and going from 3 to 2 otherwise. The last argument names each
// test after its case, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelPressTest,
    ::testing::Values(PressCase{"Cleared", 0, 5, 8, LevelItem::kMsgAlreadyCompleted, false, 8},
                      PressCase{"LockedEvenWithEnergy", 1, 3, 8, LevelItem::kMsgCompletePrevious, false, 8},
                      PressCase{"LockedWithoutEnergy", 2, 0, 0, LevelItem::kMsgCompletePrevious, false, 0},
                      PressCase{"CurrentWithoutEnergy", 1, 0, 0, nullptr, true, 0},
                      PressCase{"CurrentWithEnergy", 1, 0, 3, nullptr, false, 2}),
    [](const ::testing::TestParamInfo<PressCase>& p) { return std::string(p.param.name); });

// The second press falls halfway through the first one's wait. The run then goes on for 1.5 s,
// long enough for a second wait of one second to end as well, so a point taken twice would show as
// 3 instead of 4.
TEST_F(LevelSelectionTest, ASecondPressDuringTheStartTakesNoSecondPoint) {
    PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, 5);
    ShowAt(1, 0);
    auto* button = Item(1, 0)->gameObject()->GetComponent<Button>();
    button->Press();
    RunFor(0.5);
    button->Press();
    RunFor(1.5);
    EXPECT_EQ(LivesSystem::Instance->GetCurrentLives(), 4);
}

}  // namespace
