/*
 * Checks the popup that asks how many allies to take into a level: the options it offers, what its
 * OK and shop buttons do, and when the question is asked at all. The fixture builds the popup
 * among its global views, and a test sets the owned count in the player's record before ShowView,
 * which also takes the callback that starts the level. OK stores the choice in NpcManager and runs
 * that callback; the shop button does neither. The rule for asking is tested without a world
 * through the static AsksBefore, and once in place through ShowBeforeStart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "enemies/NpcManager.h"
#include "platform/services/LocalStoreSettings.h"
#include "platform/ui/Dropdown.h"
#include "services/IAPManager.h"
#include "ui/gameplay/HudTypes.h"
#include "ui/menus/MainMenuTestKit.h"
#include "ui/menus/NpcComfirmationView.h"
#include "ui/menus/ShopView.h"

namespace {

using zintra_test::MainMenuTest;

// The shipped ally-count popup among the global views it opens (the shop, its top bar).
class NpcComfirmationTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        RegisterHudTypes();
        unsetenv(platform::LocalStoreSettings::kFailureVariable);
        MakeGlobalViews({"NpcComfirmationView", "ShopView", "TopbarView", "MessagePopupView", "LoadingView"});
        view = View<NpcComfirmationView>();
        // NpcManager::instance outlives the fixture, so a count chosen in one test would carry
        // over to the next. It is zeroed here and again in TearDown.
        NpcManager::instance.NpcCountToUse(0);
    }
    void TearDown() override {
        NpcManager::instance.NpcCountToUse(0);
        // The purchase events are static too, so their handlers are dropped before the base
        // fixture is torn down.
        IAPManager::OnPurchaseSuccess.Clear();
        IAPManager::OnPurchaseCancel.Clear();
        MainMenuTest::TearDown();
    }

    void SetOwned(int count) {
        data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::NpcCharacter)->count = count;
    }
    std::vector<std::string> Options() const {
        std::vector<std::string> texts;
        for (const auto& option : view->dropDown->options) texts.push_back(option.text);
        return texts;
    }

    NpcComfirmationView* view = nullptr;
};

struct OptionCase {
    int owned;
    std::vector<std::string> options;
};

class AllyOptionsTest : public NpcComfirmationTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(AllyOptionsTest, OffersNoneUpToFourOfTheOwnedAllies) {
    SetOwned(GetParam().owned);
    view->ShowView([] {});
    Frames(2);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(Options(), GetParam().options);
    EXPECT_EQ(view->dropDownOptionCount, static_cast<int>(GetParam().options.size()));
}

// The options run from 0 to the owned count, but no further than 4: 7 owned and 4 owned both give
// five options, 2 owned gives three, and with none owned "0" is still offered.
INSTANTIATE_TEST_SUITE_P(Rows, AllyOptionsTest,
                         ::testing::Values(OptionCase{7, {"0", "1", "2", "3", "4"}},
                                           OptionCase{4, {"0", "1", "2", "3", "4"}},
                                           OptionCase{2, {"0", "1", "2"}}, OptionCase{0, {"0"}}));

struct ChoiceCase {
    int owned;
    int chosen;
};

class AllyChoiceTest : public NpcComfirmationTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AllyChoiceTest, OkRecordsTheChoiceAndStartsOnce) {
    SetOwned(GetParam().owned);
    int started = 0;
    view->ShowView([&] { ++started; });
    Frames(2);
    view->dropDown->SetValue(GetParam().chosen);
    Press(view, "Panel/OkButtono");
    // Thirty frames let the popup finish closing, and would also bring out a second call of the
    // callback, which must run exactly once.
    Frames(30);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(NpcManager::instance.NpcCountToUse(), GetParam().chosen);
    EXPECT_FALSE(view->IsActive());
}

// Choosing 0 is a valid answer and must still start the level. The last row takes 4, the highest
// option there is, although 7 are owned.
INSTANTIATE_TEST_SUITE_P(Rows, AllyChoiceTest,
                         ::testing::Values(ChoiceCase{3, 0}, ChoiceCase{3, 2}, ChoiceCase{7, 4}));

TEST_F(NpcComfirmationTest, ShopOpensOnTheExtraItemsAndStartsNothing) {
    SetOwned(2);
    // A count other than zero is set beforehand, so that the last check can tell a count left
    // alone from one reset to 0.
    NpcManager::instance.NpcCountToUse(1);
    int started = 0;
    view->ShowView([&] { ++started; });
    Frames(2);
    Press(view, "Panel/ShopButton");
    Frames(30);
    EXPECT_FALSE(view->IsActive());
    auto* shop = View<ShopView>();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(shop->previousTabIndex, ShopView::kExtraWeaponsTab);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(NpcManager::instance.NpcCountToUse(), 1);
}

struct GateCase {
    const char* name;
    GameplayType kind;
    int owned;
    bool evenWithoutAllies;  // going on to the next level rather than retrying or picking a level
    bool asks;
};

class AllyGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(AllyGateTest, AsksOnlyBeforeDefenceLevels) {
    const GateCase& c = GetParam();
    EXPECT_EQ(NpcComfirmationView::AsksBefore(c.kind, c.owned, c.evenWithoutAllies), c.asks);
}

// Only the defence rows ask: with 2 allies owned always, with none only when evenWithoutAllies is
// true. The other kinds stay silent even with 3 allies. The last argument turns each row's name
// into the test's name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, AllyGateTest,
    ::testing::Values(GateCase{"DefenceWithAllies", GameplayType::DefenceStructure, 2, false, true},
                      GateCase{"DefenceWithoutAlliesOnRetry", GameplayType::DefenceStructure, 0, false,
                               false},
                      GateCase{"DefenceWithoutAlliesOnNext", GameplayType::DefenceStructure, 0, true, true},
                      GateCase{"EliminationWithAllies", GameplayType::Elimination, 3, true, false},
                      GateCase{"RescueWithAllies", GameplayType::Rescue, 3, false, false},
                      GateCase{"NoLevel", GameplayType::None, 3, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NpcComfirmationTest, AnEliminationLevelStartsWithoutTheQuestion) {
    SetOwned(3);
    data->playerData.zone = 0;
    data->playerData.level = 0;
    // The rest of the test means nothing unless the first level is an elimination level, so a
    // change in the level data stops it here.
    ASSERT_EQ(data->GetCurrentLevelType(), GameplayType::Elimination);
    int started = 0;
    NpcComfirmationView::ShowBeforeStart(true, [&] { ++started; });
    // No frame is run in between: when there is nothing to ask, the callback has already run by
    // the time ShowBeforeStart returns.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(view->IsActive());
}

}  // namespace
