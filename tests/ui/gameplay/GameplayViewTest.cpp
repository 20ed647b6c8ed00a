/*
 * Drives the gameplay HUD by raising game events and reads the result from its widgets. The
 * fixture instantiates the shipped view and shows it, since a hidden HUD has no subscriptions to
 * those events. Animated parts are checked after stepping a set number of fixed frames, once
 * midway and again when the animation should be over. Settings and the build flag are changed
 * directly before the event or the new Show that applies them.
 */
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/GameplayView.h"

using namespace platform;

namespace {

class GameplayViewTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        hud = MakeManager<GameplayUIManager>("Canvas", {"GameplayView"})->GetView<GameplayView>();
        // A fatal failure in SetUp keeps the test body from running with a null view.
        ASSERT_NE(hud, nullptr);
        hud->Show();
        Frames(1);
    }
    GameplayView* hud = nullptr;
};

// 0.574 gives 57 and 0.576 gives 58 by plain rounding. The ends are exceptions: 0.004 would round
// to 0 but must read 1, and 0.996 would round to 100 but must read 99. Exactly 0 and exactly 1
// keep their own labels.
TEST(GameplayViewLabels, BarLabelsRoundToTheNearestAndNeverCallTheLivingDeadOrTheHurtWhole) {
    struct Case {
        float value;
        const char* label;
    } cases[] = {{0.99f, "99/100"}, {1.0f, "100/100"},  {0.53f, "53/100"},  {53.0f / 100.0f, "53/100"},
                 {0.29f, "29/100"}, {0.574f, "57/100"}, {0.576f, "58/100"}, {0.0f, "0/100"},
                 {0.004f, "1/100"}, {0.009f, "1/100"},  {0.996f, "99/100"}, {0.5f, "50/100"}};
    for (const auto& c : cases) EXPECT_EQ(GameplayView::BarLabel(c.value), c.label) << c.value;
}

TEST_F(GameplayViewTest, HealthBarJumpsAndTheTrailFollowsOverAThirdOfASecond) {
    EventManager::RaiseOnPlayerTakeDamage(0.6f);
    EXPECT_EQ(hud->textPlayerHealth->text, "60/100");
    EXPECT_FLOAT_EQ(hud->imagePlayerHealthFill->fillAmount, 0.6f);
    EXPECT_TRUE(hud->imagePlayerHit->gameObject()->activeSelf()) << "a hit flashes the screen";
    // Ten frames are a sixth of a second, about half the trail's run, so it must lie strictly
    // between the old value and the new one.
    Frames(10);
    const float trailing = hud->imagePlayerHealthAnimationFill->fillAmount;
    EXPECT_GT(trailing, 0.6f);
    EXPECT_LT(trailing, 1.0f);
    EventManager::RaiseOnPlayerTakeDamage(0.4f);  // a second hit while the first still trails
    EXPECT_FLOAT_EQ(hud->imagePlayerHealthFill->fillAmount, 0.4f);
    // Half a second outlasts a full trail started by the second hit.
    RunFor(0.5);
    EXPECT_NEAR(hud->imagePlayerHealthAnimationFill->fillAmount, 0.4f, 1e-4);
    EXPECT_FALSE(hud->imagePlayerHit->gameObject()->activeSelf()) << "the flash ends";
}

TEST_F(GameplayViewTest, ArmourAndStructureBarsFollowTheirEvents) {
    EventManager::RaiseOnArmourTakeDamage(0.25f);
    EventManager::RaiseOnDefenceStructureTakeDamage(0.5f);
    EXPECT_EQ(hud->textArmourObjectHealth->text, "25/100");
    EXPECT_FLOAT_EQ(hud->imageArmourHealthFill->fillAmount, 0.25f);
    EXPECT_EQ(hud->textDefenceStructureHealth->text, "50/100");
}

TEST_F(GameplayViewTest, AmmunitionShowsClipAndReserveOrTheClipAloneWhenInfinite) {
    struct Case {
        bool infinite;
        int clip, reserve;
        const char* label;
    } cases[] = {{false, 12, 48, "12/48"}, {true, 7, 0, "7"}, {false, 0, 0, "0/0"}};
    // Gun 1 is selected first because the loop reads the ammunition label at index 1.
    hud->ChangeCurrentGunSprite(1);
    for (const auto& c : cases) {
        EventManager::RaiseOnBulletFire(c.infinite, c.clip, c.reserve);
        EXPECT_EQ(hud->listtextGunsAmmo[1]->text, c.label);
    }
    EXPECT_TRUE(hud->listImageGuns[1]->gameObject()->activeSelf());
    EXPECT_FALSE(hud->listImageGuns[0]->gameObject()->activeSelf()) << "one gun picture at a time";
}

TEST_F(GameplayViewTest, ReloadRadialCountsDownAndFreesTheButton) {
    EventManager::RaiseOnWeaponReload(1.0f);
    EXPECT_FALSE(hud->buttonReloadGun->interactable);
    EXPECT_TRUE(hud->imageGunReloadFill->gameObject()->activeSelf());
    RunFor(0.5);
    // Half of a one-second reload leaves the radial half full; the margin of 0.05 equals three
    // frames.
    EXPECT_NEAR(hud->imageGunReloadFill->fillAmount, 0.5f, 0.05f);
    EXPECT_NEAR(std::stof(hud->textGunReloadTime->text), 0.5f, 0.11f);
    // 30 and 33 frames make 1.05 s, just past the end of the reload.
    RunFor(0.55);
    EXPECT_FALSE(hud->imageGunReloadFill->gameObject()->activeSelf());
    EXPECT_TRUE(hud->buttonReloadGun->interactable);
}

TEST_F(GameplayViewTest, GrenadeCountZeroLocksTheButtonUntilGrenadesReturn) {
    EventManager::RaiseOnGrenadeThrow(0);
    EXPECT_FALSE(hud->buttonGrenade->interactable);
    EXPECT_FALSE(hud->textGrenadeCount->gameObject()->activeSelf());
    EventManager::RaiseOnGrenadeThrow(2);
    EXPECT_TRUE(hud->buttonGrenade->interactable);
    EXPECT_TRUE(hud->textGrenadeCount->gameObject()->activeSelf());
    EXPECT_EQ(hud->textGrenadeCount->text, "2");
}

TEST_F(GameplayViewTest, JoystickModeFollowsTheStoredSetting) {
    data->playerData.joystickData.isStatic = false;
    EventManager::RaiseOnJoystickChange();
    EXPECT_EQ(hud->playerMovementJoyStick->mode, Joystick::Mode::Floating);
    EXPECT_EQ(hud->aimJoyStick->mode, Joystick::Mode::Floating);
    // A fresh record is static and holds the default positions. Only the movement stick is then
    // moved, so the aim stick must show its default of (255, -283).
    data->playerData.joystickData = PlayerJoystickData{};
    data->playerData.joystickData.movementPos = {-300, -250};
    EventManager::RaiseOnJoystickChange();
    EXPECT_EQ(hud->playerMovementJoyStick->mode, Joystick::Mode::Fixed);
    EXPECT_EQ(hud->playerMovementJoyStick->background->anchoredPosition, Vector2(-300, -250));
    EXPECT_EQ(hud->aimJoyStick->background->anchoredPosition, Vector2(255, -283));
}

TEST_F(GameplayViewTest, AHiddenHudHearsNoEvents) {
    hud->Hide();
    // Half a second lets the hiding finish; the assertion confirms that the object is inactive
    // before the listeners are counted.
    Frames(30);
    ASSERT_FALSE(hud->gameObject()->activeInHierarchy());
    EXPECT_EQ(EventManager::onPlayerTakeDamage.Count(), 0u);
    EXPECT_EQ(EventManager::onRevivePlayer.Count(), 0u);
    hud->Show();
    hud->Show();  // shown twice: still one subscription
    EXPECT_EQ(EventManager::onPlayerTakeDamage.Count(), 1u);
}

TEST_F(GameplayViewTest, MissionTitleAndBarsFollowTheLevelKind) {
    struct Case {
        GameplayType type;
        const char* title;
        bool structure;
    } cases[] = {{GameplayType::Elimination, "Mission : Elimination", false},
                 {GameplayType::DefenceStructure, "Mission : Defence Structure", true},
                 {GameplayType::Rescue, "Mission : Rescue", false}};
    for (const auto& c : cases) {
        // Switched on before each call, so the kinds other than Rescue prove that SetLevelTitle
        // turns the bar off rather than finding it off already.
        hud->rescueObjectHealthbar->SetActive(true);
        hud->SetLevelTitle(c.type);
        EXPECT_EQ(hud->textMissionTitle->text, c.title);
        EXPECT_EQ(hud->defenceStructureHealthbar->activeSelf(), c.structure);
        EXPECT_EQ(hud->rescueObjectHealthbar->activeSelf(), c.type == GameplayType::Rescue);
    }
}

TEST_F(GameplayViewTest, DevelopmentButtonsOnlyOutsideProduction) {
    EXPECT_FALSE(hud->buttonLevelSuccess->activeSelf());
    Constants::isProductionBuild = false;
    // The HUD was first shown with the production flag set, so it is hidden and shown again under
    // the new value.
    hud->Hide();
    Frames(30);
    hud->Show();
    EXPECT_TRUE(hud->buttonLevelSuccess->activeSelf());
    EXPECT_TRUE(hud->buttonLevelFail->activeSelf());
}

TEST_F(GameplayViewTest, ReviveRefillsThePlayerBarToFull) {
    EventManager::RaiseOnPlayerTakeDamage(0.2f);
    EventManager::RaiseOnRevivePlayer(1.0f);
    EXPECT_TRUE(hud->effectPlayerHealthestore->activeSelf());
    RunFor(0.5);
    // The bar climbs evenly from 0.2 to 1 over one second, so halfway it stands at 0.2 + 0.8 * 0.5
    // = 0.6.
    EXPECT_NEAR(hud->imagePlayerHealthFill->fillAmount, 0.6f, 0.05f);
    // This brings the total to 1.4 s, leaving time after the refill for the effect to be switched
    // off.
    RunFor(0.9);
    EXPECT_EQ(hud->textPlayerHealth->text, "100/100");
    EXPECT_FLOAT_EQ(hud->imagePlayerHealthFill->fillAmount, 1.0f);
    EXPECT_FALSE(hud->effectPlayerHealthestore->activeSelf());
}

}  // namespace
