/*
 * Checks that a camera's conversions between world, screen, ray and viewport space agree with one
 * another, and that the main camera is found by its tag. The projection checks run once for each
 * pose, perspective and orthographic alike, and build their points from the camera's own axes, so
 * no pose needs numbers worked out by hand. The other checks change the drawable size, the
 * viewport rectangle or the enabled state and query again at once, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

struct Pose {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
};

const Pose kPoses[] = {
    {"Forward", {0, 0, -10}, {0, 0, 0}, false},
    {"FollowView", {3, 14, -8}, {55, 20, 0}, false},
    {"Rolled", {-2, 1, 4}, {10, 200, 30}, false},
    {"TopDownOrtho", {0, 50, 0}, {90, 0, 0}, true},
};

class CameraProjectionTest : public zintra_test::RenderTest, public ::testing::WithParamInterface<Pose> {
protected:
    Camera* MakeCamera() {
        auto* cam = Spawn<Camera>("Camera", GetParam().position);
        cam->transform()->SetEulerAngles(GetParam().euler);
        cam->orthographic = GetParam().orthographic;
        cam->orthographicSize = 12;
        return cam;
    }
};

TEST_P(CameraProjectionTest, ScreenPointRayPassesThroughTheWorldPoint) {
    Camera* cam = MakeCamera();
    const Vector3 forward = cam->transform()->forward(), right = cam->transform()->right(),
                  up = cam->transform()->up();
    for (const Vector3 offset : {Vector3(0, 0, 0), Vector3(2, 1, 0), Vector3(-3, -2, 0), Vector3(1, -1, 0)}) {
        // Right and up are perpendicular to forward, so an offset leaves the depth at 9 even
        // though the straight-line distance grows. That is why screen.z is compared with 9 for
        // each offset.
        const Vector3 world =
            cam->transform()->position() + forward * 9.0f + right * offset.x + up * offset.y;
        const Vector3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 9.0f, 1e-3f);
        const Ray ray = cam->ScreenPointToRay(screen);
        // Distance from the point to the ray.
        const Vector3 toPoint = world - ray.origin;
        // The plain dot product finds the nearest point only if ray.direction has unit length, so
        // this also fails when the direction is not normalised.
        const Vector3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(closest - world), 1e-3f);
        EXPECT_LT(glm::length(cam->ScreenToWorldPoint(screen) - world), 1e-3f);
    }
}

TEST_P(CameraProjectionTest, RightAndUpStayRightAndUpOnScreen) {
    Camera* cam = MakeCamera();
    const Transform* t = cam->transform();
    const Vector3 centre = t->position() + t->forward() * 10.0f;
    const Vector3 mid = cam->WorldToScreenPoint(centre);
    EXPECT_NEAR(mid.x, 640, 0.01f);
    EXPECT_NEAR(mid.y, 360, 0.01f);
    EXPECT_GT(cam->WorldToScreenPoint(centre + t->right()).x, mid.x + 1);
    EXPECT_GT(cam->WorldToScreenPoint(centre + t->up()).y, mid.y + 1);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjectionTest, ::testing::ValuesIn(kPoses),
                         [](const auto& tp) { return std::string(tp.param.name); });

class CameraTest : public zintra_test::RenderTest {};

TEST_F(CameraTest, ViewportFollowsTheRectAndTheDrawableSize) {
    auto* cam = Spawn<Camera>("Camera");
    render->SetDrawableSize(800, 600);
    // The right half of 800 pixels starts at 400 and is 400 wide, so its centre is 400 + 200 =
    // 600. The aspect comes from that part too: 400 / 600, not 800 / 600.
    cam->rect = {0.5f, 0, 0.5f, 1};
    const Vector3 p = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(p.x, 600, 0.01f);
    EXPECT_NEAR(p.y, 300, 0.01f);
    EXPECT_NEAR(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}).z, 10, 1e-4f);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Spawn<Camera>("Other");
    auto* a = Spawn<Camera>("A");
    auto* b = Spawn<Camera>("B");
    a->gameObject()->SetTag("MainCamera");
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    // Disabling the component and deactivating its object each take a camera out of the search.
    // The untagged camera stays enabled throughout and is never a fallback.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
