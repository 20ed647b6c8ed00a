// The HUD's two on-screen sticks drive the player in the phone and the desktop scheme alike.
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "player/MobileInput.h"
#include "player/PcInput.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

using platform::Joystick;
using platform::Vector2;

namespace {

// Shows the real gameplay HUD, drags its sticks with made-up pointer events and reads the result
// through both input sources. MobileInput and PcInput live side by side without an InputManager,
// so each is asked directly.
class OnScreenSticksTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the HUD is built for a known screen size. The
        // override is static, and TearDown clears it for later tests.
        platform::UiScreen::SetOverride(Vector2(1280, 720));
        HudTest::SetUp();
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        ASSERT_NE(hud, nullptr);
        hud->Show();
        Frames(1);
        platform::GameObject* go = world->CreateGameObject("Inputs");
        mobile = world->CreateGameObject("MobileInput", go->transform())->AddComponent<MobileInput>();
        pc = world->CreateGameObject("PcInput", go->transform())->AddComponent<PcInput>();
    }
    void TearDown() override {
        HudTest::TearDown();
        platform::UiScreen::SetOverride(std::nullopt);
    }
    // A finger pressed on the stick's centre and dragged by `deflection` radii.
    static void Deflect(Joystick* stick, Vector2 deflection, int finger) {
        platform::RectTransform* bg = stick->background.get();
        const platform::UiRect r = bg->rect();
        const Vector2 centre = bg->LocalToScreen(r.center());
        // The radius in screen pixels: the distance from the centre to the middle of the right
        // edge, both converted to the screen so that any canvas scale is included.
        const float pixels =
            glm::length(bg->LocalToScreen(r.center() + Vector2(r.width() * 0.5f, 0)) - centre);
        platform::PointerEventData e;
        e.pointerId = finger;
        e.position = centre;
        stick->OnPointerDown(e);
        // The y is flipped between stick and screen. With a radius of 100 pixels, a deflection of
        // (0.6, -0.3) puts the finger at the centre plus (60, 30).
        e.position = centre + Vector2(deflection.x, -deflection.y) * pixels;
        stick->OnDrag(e);
    }
    GameplayView* hud = nullptr;
    MobileInput* mobile = nullptr;
    PcInput* pc = nullptr;
};

TEST_F(OnScreenSticksTest, EitherStickWorksInEitherScheme) {
    // Both vectors are shorter than 1 (about 0.67 and 0.92), so the finger stays within the radius
    // and the sticks should report them unchanged.
    const Vector2 walk{0.6f, -0.3f}, aim{-0.2f, 0.9f};
    Deflect(hud->playerMovementJoyStick.get(), walk, 1);
    // A second finger id, because the first finger is still down on the movement stick.
    Deflect(hud->aimJoyStick.get(), aim, 2);
    for (BaseInput* source : {static_cast<BaseInput*>(mobile), static_cast<BaseInput*>(pc)}) {
        const Vector2 move = source->GetMovementDirection(), look = source->GetAimDirection();
        EXPECT_NEAR(move.x, walk.x, 1e-3f) << source->TypeName();
        EXPECT_NEAR(move.y, walk.y, 1e-3f) << source->TypeName();
        EXPECT_NEAR(look.x, aim.x, 1e-3f) << source->TypeName();
        EXPECT_NEAR(look.y, aim.y, 1e-3f) << source->TypeName();
    }
    hud->playerMovementJoyStick->Release();
    EXPECT_EQ(pc->GetMovementDirection(), Vector2(0, 0)) << "a released stick walks no more";
}

}  // namespace
