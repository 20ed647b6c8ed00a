// The main menu's buttons and the top bar over it, laid out from the real templates on the screens a
// desktop player has: every shown button whole on screen, none under another.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "ui/LayoutBoxes.h"
#include "ui/menus/MainMenuTestKit.h"
#include "ui/menus/MainView.h"
#include "ui/menus/TopbarView.h"

namespace {

using platform::RectTransform;
using platform::UiRect;
using platform::Vector2;
using zintra_test::Box;
using zintra_test::Describe;
using zintra_test::Overlap;
using zintra_test::Screen;

// Three of the five share 16:9 and differ only in scale. The outer two change the shape: matched
// to height, the canvas is 960 units wide at 1024x768 and about 1707 at 2560x1080, against 1280
// for the rest.
const Screen kScreens[] = {{"1024x768", {1024, 768}},
                           {"1280x720", {1280, 720}},
                           {"1600x900", {1600, 900}},
                           {"1920x1080", {1920, 1080}},
                           {"2560x1080", {2560, 1080}}};

class MainViewLayoutTest : public zintra_test::MainMenuTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        // Kept as the bounds for the test, and set as the override before the base setup builds
        // anything.
        screen = GetParam().size;
        platform::UiScreen::SetOverride(screen);
        MainMenuTest::SetUp();
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }

    // The menu scene's canvases span the screen and scale with its height.
    static void Stretch(BaseView* view) {
        // The canvas is taken to be the view's direct parent. The main view and the top bar have
        // separate canvases, so each needs its own call.
        platform::GameObject* go = view->gameObject()->parent();
        auto* canvas = RectTransform::Of(go);
        canvas->anchorMin = {0, 0};
        canvas->anchorMax = {1, 1};
        canvas->sizeDelta = {0, 0};
        auto* scaler = go->GetComponent<platform::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 1;
    }

    // The view's own buttons as shown, and the top bar's two boxes.
    std::vector<Box> Shown(MainView* main) const {
        std::vector<Box> out;
        // Looks at direct children only. A button inside a container, such as
        // FeedbackParent/Feedback, is not collected.
        for (int i = 0; i < main->transform()->childCount(); ++i) {
            platform::GameObject* go = main->transform()->GetChild(i)->gameObject();
            if (go->activeInHierarchy() && go->GetComponent<platform::Button>())
                out.push_back({go->name, RectTransform::Of(go)->screenRect()});
        }
        for (const char* path : {"Coins", "Energy"}) {
            platform::Transform* t = Topbar()->transform()->Find(path);
            // Not fatal, because fatal checks cannot be used in a function that returns a value;
            // hence the test for null that follows.
            EXPECT_NE(t, nullptr) << path;
            if (t)
                out.push_back(
                    {std::string("Topbar/") + path, RectTransform::Of(t->gameObject())->screenRect()});
        }
        return out;
    }

    Vector2 screen;
};

TEST_P(MainViewLayoutTest, TheShownButtonsAreWholeOnScreenAndApart) {
    MainView* main = MakeMainView();
    Stretch(main);
    Stretch(Topbar());
    Frames(2);
    const std::vector<Box> widgets = Shown(main);
    // Two boxes come from the top bar, so at least three menu buttons must be shown. Without this,
    // an empty menu would pass the loops below.
    ASSERT_GE(widgets.size(), 5u) << "play, zones, free coins, quit and the top bar's boxes";
    // Half a pixel of slack absorbs rounding from fractional scales such as 1.067: an edge at -0.4
    // passes, one at -0.6 fails.
    for (const Box& w : widgets)
        EXPECT_TRUE(w.rect.min.x >= -0.5f && w.rect.min.y >= -0.5f && w.rect.max.x <= screen.x + 0.5f &&
                    w.rect.max.y <= screen.y + 0.5f)
            << Describe(w) << " leaves the screen";
    // Starting j after i compares each pair once and no box with itself; six boxes make 15 pairs.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j)
            EXPECT_FALSE(Overlap(widgets[i].rect, widgets[j].rect))
                << Describe(widgets[i]) << " overlaps " << Describe(widgets[j]);
}

// Gives names such as "At1024x768", made of letters and digits only as the test framework
// requires.
std::string ScreenName(const testing::TestParamInfo<Screen>& param) {
    return std::string("At") + param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, MainViewLayoutTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
