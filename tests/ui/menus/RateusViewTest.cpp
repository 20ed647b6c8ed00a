// The rating prompt on its own: each showing moves the next offer on by 4; later only closes.
#include "core/Constants.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

using RateusViewTest = zintra_test::MainMenuTest;

TEST_F(RateusViewTest, ShowingMovesTheOfferOnAndLaterOnlyCloses) {
    MakeGlobalViews();
    auto* view = View<RateusView>();
    view->Show();
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), 8);
    RunFor(0.5);
    Press(view, "Panel/LaterButton");
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), 8);
    view->Show();
    EXPECT_EQ(Prefs::GetInt(RateusView::kLevelShowKey), 12);
}

}  // namespace
