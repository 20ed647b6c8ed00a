// The weapon wheel: which sector a direction picks, and how locked and selected sectors behave.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DataManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Time.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "ui/gameplay/WeaponWheelItemView.h"
#include "ui/gameplay/WeaponWheelSelector.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "weapons/WeaponTypes.h"

namespace {

// A point `degrees` clockwise from straight up, `r` from the centre.
platform::Vector2 At(float degrees, float r = 150) {
    // Sine gives x and cosine gives y, the reverse of the usual order, so that 0 degrees points up
    // and angles grow clockwise: At(90) is about (150, 0).
    const float a = glm::radians(degrees);
    return {r * std::sin(a), r * std::cos(a)};
}

TEST(WeaponWheelSectorTest, DirectionsPickSectorsClockwiseFromTheTop) {
    struct Case {
        int items;
        float degrees;
        int index;
    };
    // Sectors are centred on multiples of 360 / items, so the borders lie half a sector away. With
    // six items a sector is 60 degrees wide: 29 still picks 0, 31 picks 1, and 335 wraps round to
    // 0. With seven it is about 51.4 degrees, so 160 is nearest to sector 3 and 309 to sector 6.
    const Case cases[] = {
        {6, 0, 0},  {6, 45, 1}, {6, 90, 2}, {6, 180, 3}, {6, 240, 4}, {6, 335, 0},
        {6, 29, 0}, {6, 31, 1}, {7, 0, 0},  {7, 52, 1},  {7, 160, 3}, {7, 309, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeaponWheelSelector::ItemIndexAt(At(c.degrees), c.items), c.index)
            << c.items << " @ " << c.degrees;
}

// Builds a wheel by hand with seven sectors, one for each weapon type value from 0 to 6, and a
// record in which the first two weapons are owned and the rest locked.
class WeaponWheelSelectorTest : public zintra_test::GameWorldTest {
protected:
    WeaponWheelSelectorTest() {
        platform::RegisterEngineTypes();
        RegisterWeaponTypes();
        data = zintra_test::MakeDataManager(*world);
        data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
        data->playerData.weapons[1].isUnlocked = true;  // Pistol and Shotgun owned

        platform::GameObject* root = world->CreateGameObject("WeaponWheelView");
        // Made inactive before the view is added, so the wheel starts closed and opens only when a
        // test calls Show.
        root->SetActive(false);
        view = root->AddComponent<WeaponWheelView>();
        selector = world->CreateGameObject("Disc", root->transform())->AddComponent<WeaponWheelSelector>();
        view->weaponWheelSelector = selector;
        for (int i = 0; i < 7; ++i) {
            auto* item =
                world->CreateGameObject("Item", root->transform())->AddComponent<WeaponWheelItemView>();
            // The sector's place in the list equals its weapon type value, which lets Item(i)
            // stand for weapon i throughout the tests.
            item->weaponType = static_cast<WeaponType>(i);
            platform::GameObject* count = world->CreateGameObject("Count", item->transform());
            item->objectBulletsCount = count;
            view->items.emplace_back(item);
        }
    }
    ~WeaponWheelSelectorTest() override {
        // The world goes first, so nothing its objects do to the time scale on destruction can
        // outlast the reset below.
        world.reset();
        platform::Time::timeScale = 1;
    }
    WeaponWheelItemView* Item(int i) { return view->items[static_cast<std::size_t>(i)].get(); }
    // The middle of sector i in degrees, so Sector(2) is about 102.9 and lies well away from both
    // borders.
    static float Sector(int i) { return 360.0f / 7 * static_cast<float>(i); }

    DataManager* data = nullptr;
    WeaponWheelView* view = nullptr;
    WeaponWheelSelector* selector = nullptr;
};

TEST_F(WeaponWheelSelectorTest, ShowingStopsTimeAndMarksOwnedLockedAndCurrentSectors) {
    view->Show();
    EXPECT_EQ(platform::Time::timeScale, 0);
    EXPECT_EQ(Item(0)->state, WeaponWheelItemState::Selected);
    EXPECT_EQ(Item(1)->state, WeaponWheelItemState::Unlocked);
    EXPECT_EQ(Item(2)->state, WeaponWheelItemState::Locked);
    EXPECT_FALSE(Item(2)->objectBulletsCount->activeSelf()) << "a locked sector shows no rounds";
    view->Hide();
    EXPECT_EQ(platform::Time::timeScale, 1);
}

// PointAt takes a position and whether the pointer was released there. It returns true only when
// the release closes the wheel, so every call here must return false.
TEST_F(WeaponWheelSelectorTest, LockedSectorsNeverTakeTheSelectionAndReleasingThereKeepsTheWheelOpen) {
    view->Show();
    EXPECT_FALSE(selector->PointAt(At(Sector(2)), false));
    EXPECT_EQ(Item(2)->state, WeaponWheelItemState::Locked);
    EXPECT_EQ(selector->selectedItem.get(), Item(0));
    EXPECT_FALSE(selector->PointAt(At(Sector(2)), true));
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // Only 20 units from the centre, and the next point is 300 out; both lie off the ring, while
    // the default radius of 150 lies on it.
    EXPECT_FALSE(selector->PointAt({0, 20}, true)) << "the hub picks nothing";
    EXPECT_FALSE(selector->PointAt(At(Sector(1), 300), true)) << "outside the disc";
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(WeaponWheelSelectorTest, DraggingOntoAnOwnedSectorSelectsItAndReleasingOnItCloses) {
    view->Show();
    // Dragging moves the selection but returns false, since the pointer has not been released yet.
    EXPECT_FALSE(selector->PointAt(At(Sector(1)), false));
    EXPECT_EQ(Item(1)->state, WeaponWheelItemState::Selected);
    EXPECT_EQ(Item(0)->state, WeaponWheelItemState::Unlocked);
    // Ten degrees past the middle is still inside sector 1, whose half width is about 25.7
    // degrees.
    EXPECT_TRUE(selector->PointAt(At(Sector(1) + 10), true));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 1);
}

}  // namespace
