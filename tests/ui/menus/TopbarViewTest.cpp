// The top bar: coin counting, energy slots and the energy-loss animation.
#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "ui/menus/MainMenuTestKit.h"

namespace {

class TopbarViewTest : public zintra_test::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        data->playerData.coin = 500;
        MakeLives(3);
        MakeGlobalViews();
        Topbar()->Show();
    }
    int Label() const { return std::stoi(CoinLabel()); }
    bool SlotFilled(int i) const {
        return Topbar()->goEnergySlots[i]->transform()->GetChild(0)->gameObject()->activeSelf();
    }
};

TEST_F(TopbarViewTest, ACoinChangeCountsTheLabelToTheNewTotalBothWays) {
    struct Row {
        int change;
    };
    for (const Row row : {Row{-100}, Row{250}, Row{-650}}) {
        const int from = data->playerData.coin, to = from + row.change;
        data->playerData.AddCoins(row.change, true);
        int last = from;
        bool between = false;
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            const int shown = Label();
            EXPECT_TRUE(row.change < 0 ? shown <= last : shown >= last)
                << "frame " << frame << " of " << row.change;
            between = between || (shown != from && shown != to);
            last = shown;
        }
        EXPECT_TRUE(between) << row.change << " is counted, not jumped";
        EXPECT_EQ(Label(), to) << "the last frame shows the target";
    }
}

TEST_F(TopbarViewTest, TheFakeCountStartsFromTheLabelAfterItsWait) {
    data->playerData.AddCoins(80, false);  // paid quietly, shown later
    Topbar()->PlayCoinFakeAnimation(0.5f);
    RunFor(0.45);
    EXPECT_EQ(Label(), 500);
    RunFor(0.5);
    EXPECT_EQ(Label(), 580);
}

TEST_F(TopbarViewTest, EachSlotIsFilledWhenItsIndexIsBelowTheEnergy) {
    ASSERT_EQ(Topbar()->goEnergySlots.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SlotFilled(i), i < 3) << "slot " << i << " with 3 of 8";
    for (int lives : {0, 8, 10}) {
        Topbar()->SetEnergySlots(lives);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(SlotFilled(i), i < lives) << "slot " << i << " with " << lives;
    }
    // The meter's own callbacks keep the slots current: below the maximum its countdown runs, and
    // its next tick shows the point that came.
    LivesSystem::Instance->AddLife();
    RunFor(1.05);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SlotFilled(i), i < 4) << "slot " << i << " after a point came";
    auto* timer = Topbar()->transform()->Find("Energy/EnergyTimer")->GetComponent<platform::Text>();
    EXPECT_EQ(timer->text.rfind("+1 Energy in ", 0), 0u) << timer->text;
}

TEST_F(TopbarViewTest, TheFlyingEnergyIconEndsHiddenAtItsEndPosition) {
    TopbarView* bar = Topbar();
    platform::GameObject* icon = bar->cgEnergy->gameObject();
    auto* rect = platform::RectTransform::Of(icon);
    bar->StartLossEnergyAnimation();
    RunFor(0.5);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_GT(bar->cgEnergy->alpha, 0);
    EXPECT_LT(rect->anchoredPosition.y, bar->startPos.y);
    EXPECT_GT(rect->anchoredPosition.y, bar->endPos.y);
    RunFor(0.6);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FLOAT_EQ(bar->cgEnergy->alpha, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, bar->endPos.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, bar->endPos.y);
    // Showing again keeps the icon out of sight.
    bar->Show();
    EXPECT_FLOAT_EQ(bar->cgEnergy->alpha, 0);
}

}  // namespace

// The coin box and the energy meter sit side by side on every common screen shape, 4:3 and 5:4 too,
// where a meter centred on the narrower canvas ran into the coins.
TEST_F(TopbarViewTest, TheEnergyMeterNeverCoversTheCoinsWhateverTheScreenShape) {
    // The canvas spans the screen, as the scenes' canvases do.
    auto* canvas = platform::RectTransform::Of(Topbar()->gameObject()->parent());
    canvas->anchorMin = {0, 0};
    canvas->anchorMax = {1, 1};
    canvas->sizeDelta = {0, 0};
    for (const platform::Vector2 screen : {platform::Vector2(1280, 720), platform::Vector2(1920, 1080),
                                           platform::Vector2(1024, 768), platform::Vector2(1280, 1024)}) {
        platform::UiScreen::SetOverride(screen);
        Frames(1);
        const auto* coins = platform::RectTransform::Of(Topbar()->transform()->Find("Coins")->gameObject());
        const auto* energy = platform::RectTransform::Of(Topbar()->transform()->Find("Energy")->gameObject());
        EXPECT_LT(coins->screenRect().max.x, energy->screenRect().min.x) << screen.x << "x" << screen.y;
        EXPECT_LE(energy->screenRect().max.x, screen.x) << screen.x << "x" << screen.y;
    }
    platform::UiScreen::SetOverride(std::nullopt);
}
