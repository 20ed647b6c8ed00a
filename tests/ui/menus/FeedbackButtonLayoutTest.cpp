// The main menu's feedback button, which sits in a container of its own: whole on screen and clear
// of every other shown button, on the screens a desktop player has.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "ui/LayoutBoxes.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

using platform::RectTransform;
using zintra_test::Box;

// The sizes run from 4:3 to wider than 16:9. With the canvas matched to height against a 720-unit
// reference, 1024x768 scales by 768/720 = 1.067 and leaves only 960 units of width, while
// 2560x1080 leaves about 1707.
const zintra_test::Screen kScreens[] = {{"1024x768", {1024, 768}},
                                        {"1280x720", {1280, 720}},
                                        {"1920x1080", {1920, 1080}},
                                        {"2560x1080", {2560, 1080}}};

class FeedbackButtonLayoutTest : public zintra_test::MainMenuTest,
                                 public testing::WithParamInterface<zintra_test::Screen> {
protected:
    void SetUp() override {
        // The override comes before the base setup, so that everything built there already sees
        // this size.
        platform::UiScreen::SetOverride(GetParam().size);
        MainMenuTest::SetUp();
    }
    void TearDown() override {
        // The world goes while the size is still in force. The override is global, so it must then
        // be cleared or later tests would inherit it.
        MainMenuTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }
    // Anchors from 0 to 1 with a zero sizeDelta give the canvas its parent's full area. The scaler
    // is used unchecked, so the canvas must come from Canvas(), which adds one.
    static void Stretch(platform::GameObject* canvas) {
        auto* rt = RectTransform::Of(canvas);
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* scaler = canvas->GetComponent<platform::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 1;
    }
};

TEST_P(FeedbackButtonLayoutTest, TheFeedbackButtonIsWholeAndApart) {
    MainView* main = MakeMainView();
    Stretch(main->gameObject()->parent());
    // Positions are read only after frames have run with the new anchors and scale.
    Frames(2);
    platform::Transform* feedback = main->transform()->Find("FeedbackParent/Feedback");
    ASSERT_NE(feedback, nullptr);
    ASSERT_TRUE(feedback->gameObject()->activeInHierarchy()) << "a new player is offered the survey";
    const Box mine{"Feedback", RectTransform::Of(feedback->gameObject())->screenRect()};
    const platform::Vector2 screen = GetParam().size;
    // The bounds are exact, without tolerance: an edge at x = 1024 on the 1024-wide screen still
    // passes.
    EXPECT_TRUE(mine.rect.min.x >= 0 && mine.rect.min.y >= 0 && mine.rect.max.x <= screen.x &&
                mine.rect.max.y <= screen.y)
        << zintra_test::Describe(mine);
    for (platform::Button* other : main->GetComponentsInChildren<platform::Button>()) {
        // The button is among its own search results and would overlap itself.
        if (other->gameObject() == feedback->gameObject()) continue;
        const Box box{other->gameObject()->name, RectTransform::Of(other->gameObject())->screenRect()};
        EXPECT_FALSE(zintra_test::Overlap(mine.rect, box.rect)) << zintra_test::Describe(box);
    }
}

// The name ends the test's full name, so it must be unique and hold only letters, digits and
// underscores.
std::string ScreenName(const testing::TestParamInfo<zintra_test::Screen>& row) {
    return row.param.name;
}
INSTANTIATE_TEST_SUITE_P(Screens, FeedbackButtonLayoutTest, testing::ValuesIn(kScreens), ScreenName);

}  // namespace
