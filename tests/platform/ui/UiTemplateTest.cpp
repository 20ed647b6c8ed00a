/*
 * Instantiates a HUD from a JSON template and checks it from loading to input: enum and colour
 * values, layout on screen, button clicks, references between objects and the joystick. The
 * fixture registers the UI types and swaps the asset root before the template is loaded. Root,
 * cache and shared atlas are global, so the destructor resets them for the tests that follow.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

class UiTemplateTest : public zintra_test::UiTestWorld {
protected:
    UiTemplateTest() {
        RegisterUiTypes();
        AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS "/ui");
        // Cleared after the root changes, so that an asset cached under the former root is not
        // returned for the same relative path.
        AssetDatabase::ClearCache();
    }
    ~UiTemplateTest() override {
        AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        AssetDatabase::ClearCache();
        SpriteAtlas::ResetShared();
    }
};

}  // namespace

TEST_F(UiTemplateTest, AHudFromATemplateLaysOutAndResponds) {
    GameObject* hud = Instantiate(*AssetDatabase::LoadTemplate("templates/Hud.json"));
    // Runs a frame on the new objects before their screen rectangles are read.
    Frames(1);
    auto* bar = world->FindByPath("HUD/HealthBar")->GetComponent<Image>();
    EXPECT_EQ(bar->type, Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod, Image::FillMethod::Horizontal);
    const UiRect barRect = bar->rectTransform()->screenRect();
    EXPECT_NEAR(barRect.min.x, 20, 1e-3f);
    EXPECT_NEAR(barRect.min.y, 20, 1e-3f);

    auto* pause = world->FindByPath("HUD/PauseButton")->GetComponent<Button>();
    // Half grey as 8-bit channels: 128 / 255 is about 0.502, so comparing with 0.5f would not
    // match.
    EXPECT_EQ(pause->colors.pressedColor, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    int paused = 0;
    pause->onClick.AddListener([&] { ++paused; });
    Tap(pause->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(world->FindByPath("HUD/PauseButton/Label")->GetComponent<Text>()->alignment,
              TextAnchor::MiddleCenter);

    auto* stick = hud->GetComponentInChildren<Joystick>();
    ASSERT_NE(stick->background.get(), nullptr) << "references by path are resolved in the copy";
    // The reference has to lead to the object found in the world, not to the one in the template
    // it was copied from.
    EXPECT_EQ(stick->background->gameObject(), world->FindByPath("HUD/MoveJoystick/Background"));
    EXPECT_EQ(stick->mode, Joystick::Mode::Floating);
    input->Press(0, {300, 500});
    Frames(1);
    // These are screen pixels, not offsets from the centre. Moving 100 to the right reaches full
    // deflection, so Horizontal is 1 while the handle stops at 80, which is 0.8 of a radius of
    // 100.
    input->Move(0, {300 + 100, 500});
    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-3f);
    EXPECT_NEAR(stick->handle->anchoredPosition.x, 80, 1e-3f) << "handle range 0.8 of the radius";
}
