// The stand-alone arc preview: shown and pointed while the stick is pushed on both axes.
#include <cmath>

#include "WeaponTestKit.h"
#include "platform/render/LineRenderer.h"
#include "weapons/Trajectory.h"

using namespace weapon_test;

namespace {

// Drives the arc preview through Aim alone, with no frames run, so whatever it shows has to be in
// place when the call returns. One preview serves all rows, which means that each row also checks
// the switch from the state before it.
class TrajectoryTest : public WeaponWorldTest {};

TEST_F(TrajectoryTest, TheArcFollowsAStickPushedOnBothAxesAndHidesOtherwise) {
    platform::GameObject* root = world->CreateGameObject("Mover");
    platform::GameObject* parent = world->CreateGameObject("Arc", root->transform());
    parent->transform()->SetLocalPosition({0, 1, 0});
    platform::GameObject* marker = world->CreateGameObject("Marker", parent->transform());
    auto* line = parent->AddComponent<platform::LineRenderer>();
    auto* preview = root->AddComponent<Trajectory>();
    preview->trajectoryParent = parent->transform();
    preview->targetObject = marker->transform();
    preview->_line = line;
    struct Case {
        Vector2 v;
        bool shown;
    };
    for (const Case c : {Case{{0.6f, 0.6f}, true}, Case{{-0.3f, 0.5f}, true}, Case{{0, 0.9f}, false},
                         Case{{0.05f, 0.05f}, false}}) {
        preview->Aim(c.v);
        EXPECT_EQ(parent->activeSelf(), c.shown) << c.v.x << "," << c.v.y;
        if (!c.shown) continue;
        // The yaw is measured from +z towards +x and wrapped into 0 to 360: (0.6, 0.6) gives 45
        // degrees, and (-0.3, 0.5) gives about -31, which becomes 329.
        EXPECT_NEAR(parent->transform()->eulerAngles().y,
                    std::fmod(glm::degrees(std::atan2(c.v.x, c.v.y)) + 360.0f, 360.0f), 1e-2f);
        // The marker's distance is five times the push: (0.6, 0.6) has length 0.849 and puts it at
        // about 4.24.
        EXPECT_NEAR(marker->transform()->localPosition().z, glm::length(c.v) * 5, 1e-4f);
        EXPECT_EQ(line->positionCount(), 30);
        const Vector3 flat = preview->throweVelocity * Vector3(1, 0, 1);
        EXPECT_GT(glm::dot(flat, parent->transform()->forward()), 0) << "thrown the way it points";
    }
}

}  // namespace
