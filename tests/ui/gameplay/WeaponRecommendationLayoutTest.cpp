// The weapon recommendation laid out from its template on the screens a desktop player has, for
// each combination of sections: the panel whole on screen, the shown sections inside its body and
// apart, every low-ammunition row inside its section, the buttons whole and clear of the body.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "ui/LayoutBoxes.h"
#include "ui/gameplay/WeaponLowAmmoItem.h"
#include "ui/gameplay/WeaponRecommendationView.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

using platform::RectTransform;
using platform::UiRect;
using platform::Vector2;
using zintra_test::Box;
using zintra_test::Describe;
using zintra_test::Inside;
using zintra_test::Overlap;
using zintra_test::Screen;

// The names also become part of the test names. The shapes run from 4:3 at 1024x768 to 20:9 at
// 1600x720, so the panel is tried both with little width and with a lot.
const Screen kScreens[] = {{"1024x768", {1024, 768}},
                           {"1280x720", {1280, 720}},
                           {"1600x720", {1600, 720}},
                           {"1920x1080", {1920, 1080}}};

class WeaponRecommendationLayoutTest : public zintra_test::MainMenuTest,
                                       public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        screen = GetParam().size;
        // The size is forced before the base setup, so the canvases made there and below start out
        // on the tested screen. TearDown lifts it only after the world is gone.
        platform::UiScreen::SetOverride(screen);
        MainMenuTest::SetUp();
        platform::GameObject* canvas = Canvas("GlobalCanvas");
        auto* r = RectTransform::Of(canvas);
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        auto* scaler = canvas->GetComponent<platform::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        // A weight of 1 scales by height alone. At 1024x768 the scale is 768/720, about 1.07,
        // which leaves 960 units of width; 1920x1080 scales by 1.5 and has 1280 units.
        scaler->matchWidthOrHeight = 1;
        view = Load("WeaponRecommendationView", canvas)->GetComponent<WeaponRecommendationView>();
        platform::GameObject* managers = world->CreateGameObject("GlobalUI");
        // The manager is added to an inactive object so that its list of views is filled before it
        // wakes up.
        managers->SetActive(false);
        managers->AddComponent<GlobalUIManager>()->views = {view};
        managers->SetActive(true);
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }

    // A missing path fails the test but still gives back an empty rectangle, so the remaining
    // checks can run without touching a null transform.
    UiRect RectOf(const std::string& path) const {
        platform::Transform* t = view->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? RectTransform::Of(t->gameObject())->screenRect() : UiRect{};
    }
    // Looks at direct children only. Children of a hidden parent are not active in the hierarchy
    // and are left out, so a hidden group gives an empty list; a path that is not found does too,
    // without a failure of its own.
    std::vector<Box> ShownChildren(const std::string& path) const {
        std::vector<Box> out;
        platform::Transform* parent = view->transform()->Find(path);
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            platform::GameObject* go = parent->GetChild(i)->gameObject();
            if (go->activeInHierarchy())
                out.push_back({path + "/" + go->name, RectTransform::Of(go)->screenRect()});
        }
        return out;
    }
    // Starting j at i + 1 compares each pair once and no box with itself: three boxes give 0-1,
    // 0-2 and 1-2. An empty list or a single box passes.
    static void ExpectApart(const std::vector<Box>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
                    << Describe(boxes[i]) << " overlaps " << Describe(boxes[j]);
    }

    Vector2 screen;
    WeaponRecommendationView* view = nullptr;
};

TEST_P(WeaponRecommendationLayoutTest, EveryCombinationFitsThePanel) {
    const struct {
        const char* name;
        bool locked, low;
    } rows[] = {
        {"new gun", true, false}, {"low ammo", false, true}, {"both", true, true}, {"neither", false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A reference to the live record, so the assignment below replaces what the view reads and
        // nothing from the previous row stays behind.
        PlayerData& record = data->playerData;
        record = PlayerData::GetDefaultPlayerData(*data->gameData);
        record.extraWeapons[static_cast<std::size_t>(ExtraWeaponType::HealthKit)].isUnlocked = true;
        // Every gun but the first owned: the longest low-ammunition list there can be.
        for (std::size_t i = 1; i < record.weapons.size(); ++i) {
            PlayerWeaponData& gun = record.weapons[i];
            gun.isAvailable = true;
            // In the locked rows the flamethrower is available but not yet unlocked, which is what
            // makes it a new gun to announce. The other guns in the loop are owned.
            gun.isUnlocked = !(row.locked && gun.type == WeaponType::Flamethrower);
            // Zero rounds is below one clip and so makes a low-ammunition row; exactly one clip
            // does not.
            gun.bullets = row.low ? 0 : data->Weapons().GetConfig(gun.type)->weaponBulletClipCapacity;
        }
        view->ShowView({});
        // Gives the popup time to open and its layout to settle before the rectangles are read.
        Frames(30);

        const UiRect panel = RectOf("Panel");
        const UiRect whole{{0, 0}, screen};
        EXPECT_TRUE(Inside(panel, whole)) << Describe({"Panel", panel}) << " leaves the screen";
        const UiRect body = RectOf("Panel/Body");
        const std::vector<Box> sections = ShownChildren("Panel/Body");
        ASSERT_FALSE(sections.empty());
        for (const Box& s : sections) EXPECT_TRUE(Inside(s.rect, body)) << Describe(s) << " leaves the body";
        ExpectApart(sections);

        if (row.low) {
            // Stops here when the list is short, since the checks below would pass on few or no
            // rows and prove nothing about a crowded section.
            ASSERT_GE(view->listItems.size(), 4u);
            std::vector<Box> items;
            for (const auto& item : view->listItems)
                items.push_back(
                    {item->gameObject()->name, RectTransform::Of(item->gameObject())->screenRect()});
            for (const Box& b : items)
                EXPECT_TRUE(Inside(b.rect, RectOf("Panel/Body/LowAmmo")))
                    << Describe(b) << " leaves its section";
            ExpectApart(items);
        }

        // All three groups are gathered without asking which one belongs to the row. Hidden groups
        // add nothing, so the list holds just the buttons the player sees.
        std::vector<Box> buttons;
        for (const char* group : {"Panel/WeaponUnlockButtons", "Panel/LowAmmoButtons", "Panel/Buttons"})
            for (const Box& b : ShownChildren(group)) buttons.push_back(b);
        ASSERT_FALSE(buttons.empty());
        for (const Box& b : buttons) {
            EXPECT_TRUE(Inside(b.rect, panel)) << Describe(b) << " leaves the panel";
            // The buttons have to be inside the panel and yet outside its body, so they can't hide
            // a section.
            EXPECT_FALSE(Overlap(b.rect, body)) << Describe(b) << " covers the body";
        }
        ExpectApart(buttons);
        // The same view serves all four rows, so it is closed and given time to go before the next
        // ShowView.
        view->Hide();
        Frames(30);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names. The 1280x720 case ends
// in "At1280x720".
std::string ScreenName(const testing::TestParamInfo<Screen>& param) {
    return std::string("At") + param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, WeaponRecommendationLayoutTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
