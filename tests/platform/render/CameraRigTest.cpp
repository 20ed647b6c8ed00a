/*
 * Checks how the camera rig frames, follows and shakes around a player, and how a confiner limits
 * it. The tests move the player or change the rig's settings, run frames and compare the camera's
 * transform with the position the rig wants or tracks. Shake is measured as the camera's offset
 * from the tracked position, which separates it from the follow movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTest.h"
#include "platform/render/CameraConfiner.h"
#include "platform/render/CameraRig.h"

using namespace platform;

namespace {

class CameraRigTest : public zintra_test::RenderTest {
protected:
    CameraRigTest() {
        player = world->CreateGameObject("Player")->transform();
        rig = Spawn<CameraRig>("Camera");
        rig->follow = player;
    }
    // Frame-to-frame movement and largest offset of the shake over `frames` frames.
    struct ShakeStats {
        float maxOffset = 0;
        float meanStep = 0;
    };
    // The starting offset is read before the first frame, so the first step also includes the
    // change from whatever state the rig was in before the call. That weighs only 1 / frames in
    // the mean.
    ShakeStats Measure(int frames) {
        ShakeStats s;
        Vector3 last = rig->transform()->position() - rig->trackedPosition();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const Vector3 offset = rig->transform()->position() - rig->trackedPosition();
            s.maxOffset = std::max(s.maxOffset, glm::length(offset));
            // Each step is divided by the frame count as it is added, so the sum is already the
            // mean.
            s.meanStep += glm::length(offset - last) / static_cast<float>(frames);
            last = offset;
        }
        return s;
    }

    Transform* player;
    CameraRig* rig;
};

TEST_F(CameraRigTest, FramesTheTargetFromAboveAndBehind) {
    player->SetPosition({4, 0, 7});
    Frames(1);
    const Transform* cam = rig->transform();
    EXPECT_GT(cam->position().y, player->position().y + 5);
    EXPECT_LT(cam->position().z, player->position().z);
    // Looking at the target point from the framing distance.
    const Vector3 target = player->position() + rig->followOffset;
    EXPECT_NEAR(glm::length(target - cam->position()), rig->cameraDistance, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(target - cam->position()), cam->forward()), 0.9999f);
}

TEST_F(CameraRigTest, DampingCatchesUpGradually) {
    // Lets the rig settle on the player's start first. The first frame places the camera straight
    // at its framing distance, as the framing test relies on, so without it the jump would not be
    // damped.
    Frames(1);
    player->SetPosition({10, 0, 0});
    Frames(1);
    const float firstGap = glm::length(rig->DesiredPosition() - rig->transform()->position());
    EXPECT_GT(firstGap, 1.0f);
    RunFor(2.0);
    EXPECT_LT(glm::length(rig->DesiredPosition() - rig->transform()->position()), 0.01f);
    // With zero damping a single frame has to close the whole gap.
    rig->damping = {0, 0, 0};
    player->SetPosition({-5, 0, 3});
    Frames(1);
    EXPECT_LT(glm::length(rig->DesiredPosition() - rig->transform()->position()), 1e-4f);
}

TEST_F(CameraRigTest, ConfinerKeepsTheCameraInsideItsBox) {
    auto* box = rig->gameObject()->AddComponent<CameraConfiner>();
    // Centre and size give x from -10 to 10, y from 7 to 17 and z from -20 to 0. The first three
    // walks go far outside that range, so they push the camera against the box.
    box->SetBox({0, 12, -10}, {20, 10, 20});
    const Vector3 lo = box->center - box->size * 0.5f, hi = box->center + box->size * 0.5f;
    for (const Vector3 walk :
         {Vector3(30, 0, 0), Vector3(-40, 0, 25), Vector3(0, 20, -60), Vector3(2, 0, -8)}) {
        player->SetPosition(walk);
        for (int i = 0; i < 90; ++i) {
            // Checked after each frame and not just at the end, since a damped camera could leave
            // the box on its way and come back. The small margin allows for float rounding.
            Frames(1);
            const Vector3 p = rig->transform()->position();
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(p, lo - 1e-4f)) &&
                        glm::all(glm::lessThanEqual(p, hi + 1e-4f)))
                << "walk to " << walk.x << "," << walk.z << " frame " << i;
        }
    }
}

TEST_F(CameraRigTest, ZeroAmplitudeGainIsStill) {
    rig->noise.amplitudeGain = 0;
    // The frequency stays high so that the zero amplitude alone has to stop the shake. The offset
    // is then compared with exactly zero.
    rig->noise.frequencyGain = 3;
    const ShakeStats s = Measure(60);
    EXPECT_EQ(s.maxOffset, 0.0f);
    const Quaternion q = rig->transform()->rotation();
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_GT(std::abs(glm::dot(q, rig->baseRotation())), 0.99999f);
}

TEST_F(CameraRigTest, LargerAmplitudeGainShakesFurther) {
    rig->noise.amplitudeGain = 1;
    const ShakeStats small = Measure(120);
    rig->noise.amplitudeGain = 3;
    const ShakeStats large = Measure(120);
    // Without this bound a rig that hardly shakes could still pass the ratio check below.
    EXPECT_GT(small.maxOffset, 0.01f);
    // The gain triples but the test asks only for double, because each peak comes from a different
    // stretch of frames.
    EXPECT_GT(large.maxOffset, small.maxOffset * 2);
}

TEST_F(CameraRigTest, HigherFrequencyGainChangesFaster) {
    rig->noise.amplitudeGain = 1;
    rig->noise.frequencyGain = 0.5f;
    const ShakeStats slow = Measure(240);
    rig->noise.frequencyGain = 4;
    const ShakeStats fast = Measure(240);
    // The amplitude is equal in both runs, so a larger mean step comes from faster change. The
    // frequency rises eightfold, and a factor of 3 leaves a wide margin.
    EXPECT_GT(fast.meanStep, slow.meanStep * 3);
}

TEST_F(CameraRigTest, CopiesStartWithoutTheOriginalsTracking) {
    player->SetPosition({50, 0, 50});
    Frames(1);
    CameraRig copy(*rig);
    // The player stands far from the origin, so tracking state carried over from the original
    // would show here as a non-zero position. The follow target is a setting and does get copied.
    EXPECT_EQ(copy.trackedPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(copy.follow.get(), player);
}

}  // namespace
