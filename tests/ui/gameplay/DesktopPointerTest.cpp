// The shipped HUD under the desktop's mouse and under fingers: the real event system reads the
// device state, as the window feeds it, and the mouse aims from the character on screen.
#include <SDL2/SDL.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/SdlInputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiScreen.h"
#include "player/InputManager.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "player/Player.h"
#include "player/TestInput.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

using platform::Input;
using platform::Joystick;
using platform::Vector2;
using platform::Vector3;

namespace {

class DesktopPointerTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        platform::UiScreen::SetOverride(Vector2(1280, 720));
        Input::State().Reset();
        Input::State().SetScreenSize({1280, 720});
        HudTest::SetUp();
        world->AddSystem<platform::EventSystem>(*world);
        world->AddSystem<platform::RenderSystem>(false);
        feed.SetSizes({1280, 720}, {1280, 720});
        MakeInputs();
        MakeCamera();
        platform::GameObject* go = world->CreateGameObject("Player");
        go->SetTag("Player");
        player = go->AddComponent<Player>();
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        ASSERT_NE(hud, nullptr);
        // The whole window, as the gameplay scene's canvas covers it.
        hud->transform()->parent()->GetComponent<platform::RectTransform>()->Stretch();
        walk = hud->playerMovementJoyStick.get();
        aim = hud->aimJoyStick.get();
    }
    void TearDown() override {
        HudTest::TearDown();
        Input::State().Reset();
        Input::SetCursorVisible(true);
        platform::UiScreen::SetOverride(std::nullopt);
    }

    void MakeInputs() {
        platform::GameObject* go = world->CreateGameObject("InputManager");
        go->SetActive(false);
        manager = go->AddComponent<InputManager>();
        mobile = world->CreateGameObject("MobileInput", go->transform())->AddComponent<MobileInput>();
        pc = world->CreateGameObject("PcInput", go->transform())->AddComponent<PcInput>();
        auto* test = world->CreateGameObject("TestInput", go->transform())->AddComponent<TestInput>();
        manager->inputs = {mobile, pc, test};
        go->SetActive(true);
    }

    // The gameplay camera's framing (56 degrees down, 10.5 away), looking at a point off the
    // character, as when the rig is held back at the edge of a zone.
    void MakeCamera() {
        platform::GameObject* go = world->CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<platform::Camera>();
        go->transform()->SetEulerAngles({56, 0, 0});
        const Vector3 lookAt{2.5f, 0, 1.5f};
        go->transform()->SetPosition(lookAt - go->transform()->forward() * 10.5f);
    }

    // Shows the HUD with this scheme chosen, as the gameplay scene does at the start of a level.
    void Start(InputType scheme) {
        manager->SetInput(scheme);
        hud->Show();
        RunFor(1);  // the view's way in
        Input::State().BeginFrame();
    }

    // One frame: what the window reported since the last one reaches the event system and the game.
    void Step() {
        Frames(1);
        Input::State().BeginFrame();
    }
    // Device events as SDL reports them from the window (int pixels for the mouse, 0..1 for fingers).
    void Send(SDL_Event e) {
        feed.Handle(e);
        Step();
    }
    void MouseTo(Vector2 at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(std::lround(at.x));
        e.motion.y = static_cast<int>(std::lround(at.y));
        Send(e);
    }
    void MouseButton(bool down, Vector2 at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(std::lround(at.x));
        e.button.y = static_cast<int>(std::lround(at.y));
        Send(e);
    }
    void MouseDown(Vector2 at) { MouseButton(true, at); }
    void MouseUp(Vector2 at) { MouseButton(false, at); }
    void Finger(Uint32 type, Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = at.x / 1280;
        e.tfinger.y = at.y / 720;
        Send(e);
    }
    void FingerDown(Vector2 at) { Finger(SDL_FINGERDOWN, at); }
    void FingerTo(Vector2 at) { Finger(SDL_FINGERMOTION, at); }
    void FingerUp(Vector2 at) { Finger(SDL_FINGERUP, at); }

    // Screen pixels (top-left origin) of a point on the ground.
    static Vector2 OnScreen(Vector3 ground) {
        const Vector3 s = platform::Camera::main()->WorldToScreenPoint(ground);
        return {s.x, 720 - s.y};
    }
    static Vector2 CentreOf(platform::Component* c) {
        auto* rt = c->GetComponent<platform::RectTransform>();
        return rt->LocalToScreen(rt->rect().center());
    }
    // What the event system would hand a press at this point: the object hit, or null.
    static platform::GameObject* HitAt(Vector2 at) {
        auto* events = platform::EventSystem::Current();
        events->RebuildCanvases();
        return events->RaycastTop(at);
    }
    static bool Catches(Joystick* stick, Vector2 at) {
        for (platform::GameObject* go = HitAt(at); go; go = go->parent())
            if (go == stick->gameObject()) return true;
        return false;
    }

    platform::SdlInputFeed feed{Input::State()};
    InputManager* manager = nullptr;
    MobileInput* mobile = nullptr;
    PcInput* pc = nullptr;
    Player* player = nullptr;
    GameplayView* hud = nullptr;
    Joystick* walk = nullptr;
    Joystick* aim = nullptr;
};

TEST_F(DesktopPointerTest, TheMouseAimsFromTheCharacterWhereverTheCameraLooks) {
    struct Case {
        const char* name;
        Vector2 ground;  // the cursor's point on the ground, from the character's feet
    };
    // On screen these lie right, left, above, below and on the diagonals of the character, which
    // stands below-left of the screen's centre; the walk stick's half and the aim stick's half both.
    const Case cases[] = {
        {"right", {4, 0}},
        {"left", {-4, 0}},
        {"above", {0, 3}},
        {"below", {0, -2}},
        {"below-right", {2.5f, -2.5f}},
        {"above-left", {-3, 3}},
        {"above-right", {3, 3}},
        {"below-left", {-2, -2}},
        {"far right", {9, 3.5f}},
    };
    Start(InputType::PC);
    player->transform()->SetPosition({0, 0, 0});
    for (const Case& c : cases) {
        const Vector2 cursor = OnScreen({c.ground.x, 0, c.ground.y});
        ASSERT_TRUE(cursor.x > 0 && cursor.x < 1280 && cursor.y > 0 && cursor.y < 720) << c.name;
        MouseTo(cursor);
        EXPECT_EQ(pc->GetAimDirection(), Vector2(0, 0)) << c.name << ": no button, no shot";
        MouseDown(cursor);
        const Vector2 want = glm::normalize(c.ground), got = pc->GetAimDirection();
        // Within a degree: the window reports the cursor in whole pixels.
        EXPECT_NEAR(got.x, want.x, 0.015f) << c.name;
        EXPECT_NEAR(got.y, want.y, 0.015f) << c.name;
        EXPECT_TRUE(Player::IsFireInput(got)) << c.name << ": held, the gun fires";
        EXPECT_EQ(walk->Direction(), Vector2(0, 0)) << c.name << ": the press walks nowhere";
        EXPECT_EQ(pc->GetMovementDirection(), Vector2(0, 0)) << c.name;
        MouseUp(cursor);
        EXPECT_EQ(pc->GetAimDirection(), Vector2(0, 0)) << c.name << ": released, the firing stops";
    }
}

TEST_F(DesktopPointerTest, HudButtonsStillTakeTheMouseAndFireNothing) {
    Start(InputType::PC);
    hud->buttonGrenade->gameObject()->SetActive(true);
    for (const char* path :
         {"PauseButton", "GunReloadButton", "GrenadeButton", "HealthKitButton", "ChangeGunButton"}) {
        auto* button = hud->transform()->Find(path)->GetComponent<platform::Button>();
        button->interactable = true;
        int clicks = 0;
        const int listener = button->onClick.AddListener([&clicks] { ++clicks; });
        const Vector2 at = CentreOf(button);
        MouseTo(at);
        MouseDown(at);
        EXPECT_EQ(pc->GetAimDirection(), Vector2(0, 0)) << path << ": a press on a button is no shot";
        MouseUp(at);
        EXPECT_EQ(clicks, 1) << path;
        button->onClick.RemoveListener(listener);
        platform::Time::timeScale = 1;  // the pause button stops time
    }
}

TEST_F(DesktopPointerTest, TheSticksWaitForAFingerUnderTheDesktopScheme) {
    struct Case {
        InputType scheme;
        bool shownAtStart;
    };
    for (const Case c :
         {Case{InputType::PC, false}, Case{InputType::MOBILE, true}, Case{InputType::Test, true}}) {
        Start(c.scheme);
        const std::string name = EnumName(c.scheme);
        for (Joystick* stick : {walk, aim}) {
            EXPECT_EQ(stick->gameObject()->activeInHierarchy(), c.shownAtStart) << name;
            EXPECT_EQ(Catches(stick, CentreOf(stick->background.get())), c.shownAtStart) << name;
        }
        hud->Hide();
        Step();
    }
}

TEST_F(DesktopPointerTest, AFingerBringsTheSticksBackAndDrivesTheOneItLandsOn) {
    Start(InputType::PC);
    // The stored static layout puts the walk stick's ring at (-255, -283) from the centre.
    const Vector2 ring = CentreOf(walk->background.get());
    ASSERT_FALSE(walk->gameObject()->activeInHierarchy());
    FingerDown(ring);
    MouseButton(true, ring, SDL_TOUCH_MOUSEID);  // SDL's mouse double of the touch counts for nothing
    EXPECT_TRUE(walk->gameObject()->activeInHierarchy());
    EXPECT_TRUE(aim->gameObject()->activeInHierarchy());
    EXPECT_EQ(walk->pointerId(), 0) << "the first finger is held by the stick it brought back";
    FingerTo(ring + Vector2(200, 0));
    EXPECT_NEAR(pc->GetMovementDirection().x, 1, 1e-3f) << "that finger walks";
    FingerUp(ring + Vector2(200, 0));
    EXPECT_EQ(pc->GetMovementDirection(), Vector2(0, 0));
    EXPECT_TRUE(walk->gameObject()->activeInHierarchy()) << "shown as on a phone once touched";

    // Back on the mouse: its press puts the sticks away and fires, even on the walk stick's ring.
    MouseTo(ring);
    MouseDown(ring);
    EXPECT_FALSE(walk->gameObject()->activeInHierarchy());
    EXPECT_EQ(walk->Direction(), Vector2(0, 0));
    EXPECT_TRUE(Player::IsFireInput(pc->GetAimDirection()));
    MouseUp(ring);
}

TEST_F(DesktopPointerTest, TheCrosshairStandsInForTheCursorOnlyOverTheBattlefield) {
    Start(InputType::PC);
    platform::GameObject* reticle = hud->transform()->Find("Crosshair/Reticle")->gameObject();
    const Vector2 field = OnScreen({3, 0, 2});
    MouseTo(field);
    EXPECT_TRUE(reticle->activeSelf());
    EXPECT_FALSE(Input::cursorVisible());
    const Vector2 drawn = CentreOf(reticle->GetComponent<platform::RectTransform>());
    EXPECT_NEAR(drawn.x, field.x, 1);
    EXPECT_NEAR(drawn.y, field.y, 1);

    MouseTo(CentreOf(hud->buttonReloadGun.get()));
    EXPECT_FALSE(reticle->activeSelf()) << "over a button";
    EXPECT_TRUE(Input::cursorVisible());

    MouseTo(field);
    platform::Time::timeScale = 0;
    Step();
    EXPECT_FALSE(reticle->activeSelf()) << "while paused";
    EXPECT_TRUE(Input::cursorVisible());
    platform::Time::timeScale = 1;
    Step();
    EXPECT_TRUE(reticle->activeSelf());

    hud->Hide();
    Step();
    EXPECT_TRUE(Input::cursorVisible()) << "the HUD gone (a level's end view)";
}

TEST_F(DesktopPointerTest, TheCrosshairStaysAwayUnderThePhoneScheme) {
    Start(InputType::MOBILE);
    MouseTo(OnScreen({3, 0, 2}));
    EXPECT_FALSE(hud->transform()->Find("Crosshair/Reticle")->gameObject()->activeSelf());
    EXPECT_TRUE(Input::cursorVisible());
}

}  // namespace
