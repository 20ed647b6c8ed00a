// Walking speed, facing and the fire-held flag as the character reads them from its input.
#include "PlayerTestKit.h"

using namespace player_test;
using platform::Vector2;

namespace {

// The factor is the stick's length held between 0.3 and 1: 0.05 is raised to 0.3, 0.5 passes
// unchanged, and the diagonal (1, 1), about 1.41 long, is cut to 1.
TEST(PlayerSpeedFactorTest, SmallDeflectionsWalkAtThirtyPercentAndNothingExceedsFullSpeed) {
    struct Case {
        Vector2 stick;
        float factor;
    };
    const Case cases[] = {
        {{0.05f, 0}, 0.3f}, {{0, -0.2f}, 0.3f}, {{0.5f, 0}, 0.5f}, {{0, 1}, 1}, {{1, 1}, 1}, {{-1, 1}, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Player::SpeedFactor(c.stick), c.factor) << c.stick.x << "," << c.stick.y;
}

TEST(PlayerFireThresholdTest, FireIsHeldFromThreeQuartersOfTheStick) {
    struct Case {
        Vector2 aim;
        bool fires;
    };
    // The length decides, not a single axis: (0.6, 0.6) is about 0.85 long and fires, though
    // neither part reaches 0.75. The limit itself counts as firing.
    const Case cases[] = {{{0, 0}, false},    {{0.5f, 0}, false}, {{0, 0.74f}, false},
                          {{0, 0.75f}, true}, {{0.8f, 0}, true},  {{0.6f, 0.6f}, true}};
    for (const auto& c : cases) EXPECT_EQ(Player::IsFireInput(c.aim), c.fires) << c.aim.x << "," << c.aim.y;
}

class PlayerMotionTest : public PlayerWorldTest {
protected:
    PlayerMotionTest() {
        player = MakePlayer();
        // The gun is armed, selected and switched on by hand before isInit is set, so the settling
        // frames already run with a complete player.
        Arm(player, 1);
        player->currentGunIndex = 0;
        player->listWeaponBase[0]->gameObject()->SetActive(true);
        player->isInit = true;
        Frames(5);  // settle on the floor
    }
    Player* player = nullptr;
};

TEST_F(PlayerMotionTest, WalksAtThirtyPercentForATinyDeflectionAndFullSpeedAtFullDeflection) {
    struct Case {
        Vector2 stick;
        float expectedDistance;  // over one second at speed 6
    };
    // Distance is speed 6 times the factor times one second: 0.3 gives 1.8, and the diagonal gives
    // 6 rather than about 8.5.
    const Case cases[] = {{{0.05f, 0}, 1.8f}, {{0, 1}, 6}, {{1, 1}, 6}};
    for (const auto& c : cases) {
        const platform::Vector3 start = player->transform()->position();
        input->moveVector = c.stick;
        RunFor(1);
        // The stick is released for a frame so that the next case starts from rest.
        input->moveVector = {0, 0};
        Frames(1);
        const platform::Vector3 end = player->transform()->position();
        const float moved = glm::length(Vector2(end.x - start.x, end.z - start.z));
        EXPECT_NEAR(moved, c.expectedDistance, c.expectedDistance * 0.03f) << c.stick.x << "," << c.stick.y;
    }
}

// Yaw is measured from +Z towards +X, so walking along +X reads 90 and an aim of (-0.3, -0.3)
// reads -135.
TEST_F(PlayerMotionTest, FacesTheWalkingDirectionUntilTheAimStickTakesOver) {
    input->moveVector = {1, 0};
    Frames(2);
    EXPECT_NEAR(Yaw(player), 90, 0.01f) << "aim released: faces where it walks";
    input->aimDirection = {-0.3f, -0.3f};
    Frames(2);
    EXPECT_NEAR(Yaw(player), -135, 0.01f) << "aim deflected: faces the aim";
    EXPECT_FALSE(Weapon(player, 0)->isValidInput) << "aim of 0.42 does not fire";
    input->aimDirection = {0.8f, 0.001f};
    Frames(1);
    EXPECT_TRUE(Weapon(player, 0)->isValidInput);
}

// An aim with a zero component does not turn the player: (0, 1) would otherwise bring the yaw from
// -90 to 0. The walk stick is released first, so walking cannot be what holds the facing.
TEST_F(PlayerMotionTest, AnAimAlongOneAxisKeepsTheYaw) {
    input->moveVector = {-1, 0};
    Frames(2);
    input->moveVector = {0, 0};
    Frames(1);
    ASSERT_NEAR(Yaw(player), -90, 0.01f);
    input->aimDirection = {0, 1};
    Frames(2);
    EXPECT_NEAR(Yaw(player), -90, 0.01f);
    EXPECT_TRUE(Weapon(player, 0)->isValidInput) << "it still fires along the kept facing";
}

// The aim of (-0.5, 0.5) points to -45 while the walk stick still points to 90, so the result
// shows which stick turns the player.
TEST_F(PlayerMotionTest, WithTheGrenadeInHandWalkingDoesNotTurnButAimingDoes) {
    player->ToggleGrenade(true);
    input->moveVector = {1, 0};
    Frames(2);
    EXPECT_NEAR(Yaw(player), 0, 0.01f);
    input->aimDirection = {-0.5f, 0.5f};
    Frames(2);
    EXPECT_NEAR(Yaw(player), -45, 0.01f);
}

// This aim lies along one axis and so turns nothing; the player faces +Z because its starting yaw
// is 0. The loop checks that fire stays held on each of the 30 frames.
TEST_F(PlayerMotionTest, ATestInputAimingStraightUpFacesPlusZAndKeepsFiring) {
    input->aimDirection = {0, 0.8f};
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(Weapon(player, 0)->isValidInput) << "frame " << i;
    }
    const platform::Vector3 f = player->transform()->forward();
    EXPECT_NEAR(f.z, 1, 1e-4f);
}

// The script's vector is static, so it must be set back to zero to stop the walk. Half a second at
// speed 6 covers 3.
TEST_F(PlayerMotionTest, ScriptVectorsDriveTheTestInput) {
    input->followScript = true;
    platform::TestInputState::move = {0, 1};
    const float z0 = player->transform()->position().z;
    RunFor(0.5);
    EXPECT_NEAR(player->transform()->position().z - z0, 3, 0.1f);
    platform::TestInputState::move = {0, 0};
    Frames(2);
    const float z1 = player->transform()->position().z;
    Frames(10);
    EXPECT_NEAR(player->transform()->position().z, z1, 1e-4f) << "the script's stop is heard as well";
}

// Both sticks are past their thresholds, so an enabled controller would walk and turn to 45. The
// position is compared exactly, since not even a small drift is allowed.
TEST_F(PlayerMotionTest, ADisabledControllerNeitherMovesNorTurns) {
    player->_characterController->SetEnabled(false);
    const platform::Vector3 start = player->transform()->position();
    input->moveVector = {1, 0};
    input->aimDirection = {0.7f, 0.7f};
    Frames(20);
    EXPECT_EQ(player->transform()->position(), start);
    EXPECT_NEAR(Yaw(player), 0, 0.01f);
}

TEST_F(PlayerMotionTest, ACharacterThatDropsOutOfTheWorldIsPutBackWhereItLastStood) {
    input->moveVector = {0, 1};
    // Walking about 3 away from the start first makes the last standing place differ from the
    // spawn point, so a return to the spawn would fail.
    RunFor(0.5);
    input->moveVector = {0, 0};
    Frames(2);
    const platform::Vector3 stood = player->transform()->position();
    // Squeezed off the floor's edge through a wall, with nothing under it: it falls, then comes back.
    player->_characterController->SetEnabled(false);
    player->transform()->SetPosition({stood.x + 150, stood.y, stood.z});  // the floor ends at 100
    player->_characterController->SetEnabled(true);
    input->moveVector = {0, 1};  // a step finds nothing underfoot
    // Five frames are enough to fall more than 0.2 but too few for the return, which the following
    // second must bring.
    Frames(5);
    input->moveVector = {0, 0};
    EXPECT_LT(player->transform()->position().y, stood.y - 0.2f) << "falling";
    RunFor(1);
    const platform::Vector3 back = player->transform()->position();
    EXPECT_NEAR(back.y, stood.y, 0.1f);
    EXPECT_NEAR(glm::distance(Vector2(back.x, back.z), Vector2(stood.x, stood.z)), 0, 0.05f);
    // A return to a spot without support would show up here as a second fall.
    Frames(30);
    EXPECT_NEAR(player->transform()->position().y, stood.y, 0.1f) << "and it stands there again";
}

}  // namespace
