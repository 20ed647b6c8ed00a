// The HUD and the views that open over it, laid out from the shipped templates on the scenes'
// canvas scaler at every common desktop screen, with the on-screen sticks hidden (the desktop
// scheme) and shown (the phone scheme): no two widgets that matter overlap, none leaves the screen,
// and with the sticks hidden the bottom third of the screen is left to the fight.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "ui/LayoutBoxes.h"
#include "ui/gameplay/GamePauseView.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/ReviveView.h"
#include "ui/gameplay/WeaponWheelView.h"
#include "ui/menus/TopbarView.h"

using platform::RectTransform;
using platform::UiRect;
using platform::Vector2;
using zintra_test::Box;
using zintra_test::Describe;
using zintra_test::Overlap;
using zintra_test::Screen;

namespace {

enum class Scheme { Desktop, Mobile };

const Screen kScreens[] = {{"1024x768", {1024, 768}},
                           {"1280x720", {1280, 720}},
                           {"1600x900", {1600, 900}},
                           {"1920x1080", {1920, 1080}},
                           {"2560x1080", {2560, 1080}}};

// The HUD's widgets a player reads or presses, by path under the view.
const char* const kHudBoxes[] = {"PlayerHealthbar",       "ArmourHealthbar", "DefenceStructureHealthbar",
                                 "RescueObjectHealthbar", "RemainNpc",       "LevelInfo",
                                 "PauseButton",           "MinimapFrame",    "ChangeGunButton",
                                 "GunReloadButton",       "GrenadeButton",   "HealthKitButton"};
const char* const kSticks[] = {"MovementJoystick/Background", "AimJoystick/Background"};
// Never on screen together: a level defends a structure or rescues hostages, not both.
const std::pair<const char*, const char*> kShownApart[] = {
    {"DefenceStructureHealthbar", "RescueObjectHealthbar"}};

// The canvas scaler the gameplay scene's canvas carries (the global canvas is built the same way).
nlohmann::json SceneCanvasScaler() {
    std::ifstream in(std::string(ZINTRA_SOURCE_ASSETS) + "/scenes/Gameplay Scene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& object : scene.at("objects"))
        if (object.value("name", "") == "Canvas")
            for (const auto& component : object.at("components"))
                if (component.value("type", "") == "CanvasScaler") return component;
    ADD_FAILURE() << "the gameplay scene's canvas has no scaler";
    return {};
}

bool ShownApart(const std::string& a, const std::string& b) {
    for (const auto& [x, y] : kShownApart)
        if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
}

class HudLayoutTest : public zintra_test::HudTest,
                      public testing::WithParamInterface<std::tuple<Screen, Scheme>> {
protected:
    void SetUp() override {
        screen = std::get<0>(GetParam()).size;
        platform::UiScreen::SetOverride(screen);
        HudTest::SetUp();
        Stretch(global);
        gameplay =
            Stretch(MakeManager<GameplayUIManager>("Canvas", {"GameplayView", "WeaponWheelView", "ReviveView",
                                                              "LevelCompleteView", "GameoverView"}));
        top = Stretch(MakeManager<GlobalUIManager>("TopCanvas", {"TopbarView", "GamePauseView"}));
        topbar = top->GetView<TopbarView>();
        hud = gameplay->GetView<GameplayView>();
        wheel = gameplay->GetView<WeaponWheelView>();
        revive = gameplay->GetView<ReviveView>();
        ASSERT_TRUE(hud && wheel && revive && topbar);
        hud->Show();
        // Everything a level can show at once: armour worn and grenades owned in a defence level with allies.
        for (const char* path :
             {"ArmourHealthbar", "GrenadeButton", "DefenceStructureHealthbar", "RemainNpc"})
            Find(hud, path)->gameObject()->SetActive(true);
        const PlayerJoystickData& place = data->playerData.joystickData;
        hud->playerMovementJoyStick->SetFixed({place.movementPos.x, place.movementPos.y});
        hud->aimJoyStick->SetFixed({place.aimFirePos.x, place.aimFirePos.y});
        for (platform::Joystick* stick : {hud->playerMovementJoyStick.get(), hud->aimJoyStick.get()}) {
            if (std::get<1>(GetParam()) == Scheme::Mobile)
                stick->Show();
            else
                stick->Hide();
        }
        Frames(1);
    }
    void TearDown() override {
        HudTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }

    // The scenes' canvases span the screen and scale as the gameplay scene's does.
    template <class M> static M* Stretch(M* manager) {
        static const nlohmann::json scene = SceneCanvasScaler();
        for (const auto& view : manager->views) {
            platform::GameObject* go = view->gameObject()->parent();
            auto* canvas = RectTransform::Of(go);
            canvas->anchorMin = {0, 0};
            canvas->anchorMax = {1, 1};
            canvas->sizeDelta = {0, 0};
            auto* scaler = go->GetComponent<platform::CanvasScaler>();
            const auto reference = scene.value("referenceResolution", std::vector<float>{0, 0});
            scaler->referenceResolution = {reference.at(0), reference.at(1)};
            scaler->matchWidthOrHeight = scene.value("matchWidthOrHeight", 0.0f);
        }
        return manager;
    }
    static RectTransform* Find(BaseView* view, const std::string& path) {
        platform::Transform* t = view->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? RectTransform::Of(t->gameObject()) : nullptr;
    }
    // The visible widgets of a view among `paths`, with their screen rectangles.
    static void Collect(BaseView* view, std::initializer_list<const char*> paths, std::vector<Box>& out) {
        for (const char* path : paths) {
            RectTransform* rt = Find(view, path);
            if (rt && rt->gameObject()->activeInHierarchy())
                out.push_back({view->gameObject()->name + "/" + path, rt->screenRect()});
        }
    }
    std::vector<Box> HudBoxes() const {
        std::vector<Box> out;
        for (const char* path : kHudBoxes) Collect(hud, {path}, out);
        // Only a stick's ring draws; its touch zone (half the screen) is clear.
        for (const char* path : kSticks) Collect(hud, {path}, out);
        return out;
    }

    void ExpectOnScreen(const std::vector<Box>& widgets) const {
        for (const Box& w : widgets)
            EXPECT_TRUE(w.rect.min.x >= -0.5f && w.rect.min.y >= -0.5f && w.rect.max.x <= screen.x + 0.5f &&
                        w.rect.max.y <= screen.y + 0.5f)
                << Describe(w) << " leaves the screen";
    }
    static void ExpectApart(const std::vector<Box>& widgets) {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            for (std::size_t j = i + 1; j < widgets.size(); ++j) {
                const std::string a = widgets[i].name.substr(widgets[i].name.find('/') + 1);
                const std::string b = widgets[j].name.substr(widgets[j].name.find('/') + 1);
                if (ShownApart(a, b)) continue;
                EXPECT_FALSE(Overlap(widgets[i].rect, widgets[j].rect))
                    << Describe(widgets[i]) << " overlaps " << Describe(widgets[j]);
            }
    }
    // Each of `over` against each of `under`, and none of `over` off screen.
    void ExpectClearOf(const std::vector<Box>& over, const std::vector<Box>& under) const {
        ExpectOnScreen(over);
        for (const Box& a : over)
            for (const Box& b : under)
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " covers " << Describe(b);
    }
    void ExpectBottomThirdFree(const std::vector<Box>& widgets) const {
        if (std::get<1>(GetParam()) != Scheme::Desktop) return;
        const float top = screen.y * 2 / 3;  // screen y grows downwards
        for (const Box& w : widgets)
            EXPECT_LE(w.rect.max.y, top + 0.5f) << Describe(w) << " reaches into the bottom third";
    }

    MessagePopupView* Message() const { return global->GetView<MessagePopupView>(); }
    // The longest message shown during play, as it sits once fitted to its text.
    std::vector<Box> LongMessage() {
        Message()->ShowView(Constants::MSG_ENEMY_WARNING, 2.5f);
        RunFor(0.3);  // fitted to the text and slid into its place
        std::vector<Box> out;
        Collect(Message(), {"Background"}, out);
        EXPECT_EQ(out.size(), 1u);
        return out;
    }

    Vector2 screen;
    GameplayUIManager* gameplay = nullptr;
    GlobalUIManager* top = nullptr;
    GameplayView* hud = nullptr;
    WeaponWheelView* wheel = nullptr;
    ReviveView* revive = nullptr;
    TopbarView* topbar = nullptr;
};

TEST_P(HudLayoutTest, InPlayTheBoxsStayApartOnScreenAndOffTheBottomThird) {
    for (const char* moment : {"as the level starts", "once the mission banner has shrunk"}) {
        SCOPED_TRACE(moment);
        const std::vector<Box> widgets = HudBoxes();
        // All but the hostage bar, and the two sticks when shown.
        EXPECT_EQ(widgets.size(), std::get<1>(GetParam()) == Scheme::Mobile ? 13u : 11u);
        ExpectOnScreen(widgets);
        ExpectApart(widgets);
        ExpectBottomThirdFree(widgets);
        RunFor(5);
    }
}

// The banner is read in its first seconds; then it fades to half and shrinks to its progress line
// at the top edge, and the next showing of the HUD opens it large again.
TEST_P(HudLayoutTest, TheMissionBannerShrinksToOneLineAfterItsFade) {
    RectTransform* banner = Find(hud, "LevelInfo");
    RectTransform* details = Find(hud, "LevelInfo/MissionDetails");
    const float full = banner->rect().height();
    RunFor(3.5);
    EXPECT_FLOAT_EQ(banner->rect().height(), full) << "still large while it fades";
    RunFor(0.45);
    EXPECT_NEAR(hud->cgLevelInfo->alpha, 0.5f, 0.05f) << "faded to half before it shrinks";
    RunFor(0.55);
    EXPECT_FLOAT_EQ(hud->cgLevelInfo->alpha, 0.9f) << "the one line reads on light ground";
    EXPECT_LE(banner->rect().height(), full / 2);
    EXPECT_FALSE(hud->textMissionTitle->gameObject()->activeSelf());
    EXPECT_TRUE(details->gameObject()->activeInHierarchy()) << "the progress line stays";
    const UiRect line = banner->screenRect(), text = details->screenRect();
    EXPECT_TRUE(text.min.y >= line.min.y - 0.5f && text.max.y <= line.max.y + 0.5f)
        << Describe({"MissionDetails", text}) << " outside " << Describe({"LevelInfo", line});
    EXPECT_LE(line.max.y, screen.y / 12) << "a line at the top edge";

    hud->Hide();
    hud->Show();
    Frames(1);
    EXPECT_FLOAT_EQ(banner->rect().height(), full);
    EXPECT_TRUE(hud->textMissionTitle->gameObject()->activeSelf());
}

// The wheel opens over the HUD behind a shade that hides it (below), so only its own parts count.
TEST_P(HudLayoutTest, TheWeaponWheelIsWholeOnScreen) {
    wheel->gameObject()->SetActive(true);  // its Show asks a player for the ammunition texts
    Frames(1);
    std::vector<Box> parts;
    Collect(wheel, {"Title", "Hint", "Disc"}, parts);
    ASSERT_EQ(parts.size(), 3u);
    ExpectOnScreen(parts);
    ExpectApart(parts);
}

TEST_P(HudLayoutTest, AMessageDuringPlayCoversNoHudBox) {
    ExpectClearOf(LongMessage(), HudBoxes());
}

// The views that close or interrupt a level come with the top bar, and a message may still be up.
TEST_P(HudLayoutTest, TheEndRevivePauseViewsShareTheScreenWithTheTopBarAndAMessage) {
    BaseView* views[] = {gameplay->GetView<ReviveView>(), gameplay->GetView<LevelCompleteView>(),
                         gameplay->GetView<GameoverView>(), top->GetView<GamePauseView>()};
    for (BaseView* view : views) {
        SCOPED_TRACE(view->gameObject()->name);
        view->gameObject()->SetActive(true);  // laid out as shown, without the flows behind it
        topbar->Show();
        std::vector<Box> popups = LongMessage();
        Collect(view, {"Panel"}, popups);
        Collect(topbar, {"Coins", "Energy"}, popups);
        ASSERT_EQ(popups.size(), 4u);
        ExpectOnScreen(popups);
        ExpectApart(popups);
        Message()->Hide();
        view->gameObject()->SetActive(false);
        RunFor(0.5);  // the message fades out and leaves room for the next
    }
}

// A view that covers the whole screen keeps what is under it out of sight, so no title or bar of
// the HUD shows through its shade next to its own.
TEST_P(HudLayoutTest, AFullScreenViewHidesTheHudUnderIt) {
    const std::pair<BaseView*, const char*> shades[] = {{wheel, "Shade"},
                                                        {gameplay->GetView<ReviveView>(), ""},
                                                        {gameplay->GetView<LevelCompleteView>(), ""},
                                                        {gameplay->GetView<GameoverView>(), ""},
                                                        {top->GetView<GamePauseView>(), ""}};
    for (const auto& [view, path] : shades) {
        platform::Transform* t = *path ? view->transform()->Find(path) : view->transform();
        ASSERT_NE(t, nullptr) << view->gameObject()->name << "/" << path;
        auto* shade = t->GetComponent<platform::Image>();
        ASSERT_NE(shade, nullptr) << view->gameObject()->name;
        EXPECT_EQ(RectTransform::Of(t->gameObject())->screenRect().size(), screen)
            << view->gameObject()->name;
        EXPECT_GE(shade->color.a, 0.94f) << view->gameObject()->name << "'s shade lets the HUD show through";
    }
}

// The spent energy point drops out of the meter and fades inside the top bar, never across the
// titles of the views below it.
TEST_P(HudLayoutTest, TheFlyingEnergyIconStaysInTheTopBar) {
    topbar->Show();
    auto* icon = RectTransform::Of(topbar->cgEnergy->gameObject());
    icon->gameObject()->SetActive(true);
    const UiRect bar = RectTransform::Of(topbar->gameObject())->screenRect();
    for (const platform::Vector3& at : {topbar->startPos, topbar->endPos}) {
        icon->anchoredPosition = {at.x, at.y};
        Frames(1);
        const UiRect r = icon->screenRect();
        EXPECT_TRUE(r.min.y >= bar.min.y - 0.5f && r.max.y <= bar.max.y + 0.5f && r.max.x <= bar.max.x)
            << Describe({"FlyingEnergy", r}) << " outside the top bar " << Describe({"TopbarView", bar});
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Screen, Scheme>>& info) {
    return std::string("at") + std::get<0>(info.param).name +
           (std::get<1>(info.param) == Scheme::Desktop ? "Desktop" : "Mobile");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(Scheme::Desktop, Scheme::Mobile)),
                         CaseName);

}  // namespace
