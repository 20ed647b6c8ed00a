// The camera's follow target, bounds and shake pulses.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CameraConfiner.h"
#include "platform/render/CameraRig.h"
#include "player/CameraManager.h"
#include "support/WorldTest.h"

namespace {

// Connects a CameraManager to a rig in an otherwise empty world. The shake values are round
// numbers, so the sum of several pulses is easy to read from the gains.
class CameraManagerTest : public zintra_test::WorldTest {
protected:
    CameraManagerTest() {
        rig = world->CreateGameObject("Camera")->AddComponent<platform::CameraRig>();
        // Copied before the manager exists, so it holds the gains without any shake and serves as
        // the baseline in the tests.
        rest = rig->noise;
        platform::GameObject* go = world->CreateGameObject("CameraManager");
        // The object stays inactive while the fields are filled in, so the manager becomes active
        // with its camera and shake values already set.
        go->SetActive(false);
        manager = go->AddComponent<CameraManager>();
        manager->_Camera = rig;
        manager->shakeDuration = 0.5f;
        manager->shakeAmplitude = 2;
        manager->shakeFrequency = 1;
        go->SetActive(true);
    }
    platform::CameraRig* rig = nullptr;
    platform::CameraNoise rest;
    CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, OverlappingPulsesAddUpAndSettleAtRest) {
    manager->ShakeCamera();
    EXPECT_FLOAT_EQ(rig->noise.amplitudeGain, rest.amplitudeGain + 2);
    RunFor(0.1);
    manager->ShakeCamera();
    EXPECT_FLOAT_EQ(rig->noise.amplitudeGain, rest.amplitudeGain + 4);
    EXPECT_FLOAT_EQ(rig->noise.frequencyGain, rest.frequencyGain + 2);
    // The clock is now at 0.55 s. The first pulse ran from 0 to 0.5 and has ended, while the
    // second runs from 0.1 to 0.6 and still adds its 2. After another 0.1 s both are over and the
    // gains are back at the baseline.
    RunFor(0.45);
    EXPECT_FLOAT_EQ(rig->noise.amplitudeGain, rest.amplitudeGain + 2)
        << "the first pulse took only its share";
    RunFor(0.1);
    EXPECT_FLOAT_EQ(rig->noise.amplitudeGain, rest.amplitudeGain);
    EXPECT_FLOAT_EQ(rig->noise.frequencyGain, rest.frequencyGain);
}

TEST_F(CameraManagerTest, AManagerStoppedMidPulseTakesItsShakeBack) {
    manager->ShakeCamera();
    // No frame runs between this call and the checks, so the pulse has to be taken back during the
    // deactivation itself and cannot wait for its time to run out.
    manager->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(rig->noise.amplitudeGain, rest.amplitudeGain);
    EXPECT_FLOAT_EQ(rig->noise.frequencyGain, rest.frequencyGain);
}

TEST_F(CameraManagerTest, FollowsTheGivenPointAndStaysInTheLevelBounds) {
    platform::GameObject* player = world->CreateGameObject("Player");
    platform::GameObject* target = world->CreateGameObject("CameraFollowTarget", player->transform());
    target->transform()->SetLocalPosition({0, 1, 0});
    manager->SetCameraFollowTranform(target->transform());
    EXPECT_EQ(rig->follow.get(), target->transform());
    // A second call replaces the earlier target.
    manager->SetCameraFollowTranform(player->transform());
    EXPECT_EQ(rig->follow.get(), player->transform());

    platform::GameObject* bounds = world->CreateGameObject("LevelBounds");
    bounds->transform()->SetPosition({10, 0, 5});
    bounds->AddComponent<platform::BoxCollider>()->size = {40, 30, 60};
    // The test adds no confiner to the rig, so the one found below comes from this call. Its
    // centre is the world position of the bounds object and its size that of the collider.
    manager->SetCameraBoundVolume(bounds->GetComponent<platform::BoxCollider>());
    auto* confiner = rig->GetComponent<platform::CameraConfiner>();
    // Asserted, since the confiner is dereferenced in the next checks.
    ASSERT_NE(confiner, nullptr);
    EXPECT_EQ(confiner->center, platform::Vector3(10, 0, 5));
    EXPECT_EQ(confiner->size, platform::Vector3(40, 30, 60));
    manager->SetCameraDistance(45);
    EXPECT_FLOAT_EQ(rig->cameraDistance, 45);
}

}  // namespace
