// The no-energy popup without an ad to show, and its way back.
#include "core/Constants.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

// Every test starts with the popup already open: SetUp shows it and runs half a second before the
// first press.
class NoEnergyViewTest : public zintra_test::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        MakeGlobalViews();
        view = View<NoEnergyView>();
        view->Show();
        RunFor(0.5);
    }
    NoEnergyView* view = nullptr;
};

TEST_F(NoEnergyViewTest, WithoutAnAdItSaysSoAndStays) {
    Press(view, "Panel/Ad");
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(PopupText(), Constants::MSG_AD_NOT_AVAILABLE);
    // The message goes away by itself within these 1.2 seconds, and the popup underneath must
    // outlast it.
    RunFor(1.2);
    EXPECT_FALSE(Popup()->IsActive());
    EXPECT_TRUE(view->IsActive());
}

TEST_F(NoEnergyViewTest, CloseAndTheBackKeyHideIt) {
    EXPECT_TRUE(view->transform()->Find("Panel/RestArea")->gameObject()->activeSelf())
        << "the rest area is the other way back to energy";
    Press(view, "Panel/Close");
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
    // Close has already hidden the popup, so it is shown again to give the back key something to
    // close.
    view->Show();
    RunFor(0.5);
    EXPECT_TRUE(BackButtonStack::Back());
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
    // Both closings must take their entry off the back stack; one left over would make the count
    // nonzero.
    EXPECT_EQ(BackButtonStack::Count(), 0u);
}

}  // namespace
