/*
 * Checks a demo recording from three sides: written as text and parsed back, sampled at chosen
 * moments, and recorded from a live world and played back in it. Sample() builds the small
 * recording that the tests without a live recorder share, so its numbers reappear in their
 * expected values. The two fixture tests step a headless world with Frames(), because recorder and
 * player do their work as frames pass.
 */
#include "platform/render/DemoRecording.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DemoRecorder.h"
#include "platform/render/DemoVideoPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTest.h"
#include "platform/render/RenderTexture.h"

namespace {

using platform::DemoLook;
using platform::DemoPose;
using platform::DemoRecording;
using platform::DemoTrack;
using platform::Quaternion;
using platform::Vector3;

// Rounding to the nearest unit moves a value by at most half a unit, so this lets rounding through
// but not an error of a whole unit.
constexpr float kCentimetre = 0.006f;  // a little over half the stored unit

void ExpectNear(const DemoPose& a, const DemoPose& b, const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.position[i], b.position[i], kCentimetre) << what;
        EXPECT_NEAR(a.scale[i], b.scale[i], kCentimetre) << what;
    }
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped. The limit 0.9999 allows about 1.6 degrees between the two.
    EXPECT_GT(std::abs(glm::dot(a.rotation, b.rotation)), 0.9999f) << what;
}

// The yaw is in degrees about the Y axis, and the one scale applies to all three axes.
DemoPose Pose(float x, float y, float z, float yaw, float scale = 1) {
    return {{x, y, z}, glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0)), Vector3(scale)};
}

// Four samples at 10 a second lie at 0, 0.1, 0.2 and 0.3 seconds. The tests below rely on these
// numbers and on the order of the tracks, so a change here must be carried through to them.
DemoRecording Sample() {
    DemoRecording demo;
    demo.rate = 10;
    demo.samples = 4;
    demo.fieldOfView = 48;
    platform::Material red, glass;
    red.color = {0.8f, 0.1f, 0.1f, 1};
    red.emission = {0.2f, 0, 0, 1};
    glass.color = {0.5f, 0.7f, 1, 0.4f};
    glass.renderMode = platform::RenderMode::Transparent;
    glass.texture = "textures/roof_slate.png";
    // Tracks name their look by its index in this list: 0 is the cube with one material, 1 the
    // model with two.
    demo.looks = {DemoLook{"cube", {red}}, DemoLook{"models/Soldier.json", {red, glass}}};
    demo.statics = {DemoTrack{0, 0, {Pose(-120.25f, 0, 40.5f, 90, 3.5f)}}};
    // The first track starts at sample 1 and has three poses, so it covers samples 1 to 3 and is
    // missing at sample 0.
    demo.tracks = {DemoTrack{1, 1, {Pose(0, 0, 0, 0), Pose(1, 0, 2, 45), Pose(2, 0.5f, 4, 90)}},
                   // Shrinking as it goes: its scale is kept per sample.
                   DemoTrack{0, 0, {Pose(5, 1, 5, 0, 1), Pose(5, 1, 5, 0, 0.5f)}}};
    // The camera has one pose for each of the four samples, unlike the tracks, which may cover
    // only a part.
    demo.camera = {Pose(0, 14, -14, 0), Pose(0, 14, -13, 0), Pose(1, 14, -12, 10), Pose(2, 14, -11, 20)};
    return demo;
}

TEST(DemoRecordingTest, WhatIsWrittenReadsBackToTheSamePosesAndLooks) {
    const DemoRecording before = Sample();
    const DemoRecording after = DemoRecording::Parse(before.Serialize());
    EXPECT_EQ(after.samples, before.samples);
    EXPECT_FLOAT_EQ(after.rate, before.rate);
    EXPECT_FLOAT_EQ(after.fieldOfView, before.fieldOfView);
    // The sizes are asserted, not just expected, because the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(after.looks.size(), before.looks.size());
    for (std::size_t i = 0; i < before.looks.size(); ++i) {
        EXPECT_EQ(after.looks[i].mesh, before.looks[i].mesh);
        ASSERT_EQ(after.looks[i].materials.size(), before.looks[i].materials.size());
        for (std::size_t m = 0; m < before.looks[i].materials.size(); ++m) {
            const auto &a = after.looks[i].materials[m], &b = before.looks[i].materials[m];
            // Material values must come back exactly equal, while poses are compared with a
            // tolerance.
            EXPECT_EQ(a.color, b.color);
            EXPECT_EQ(a.emission, b.emission);
            EXPECT_EQ(a.renderMode, b.renderMode);
            EXPECT_EQ(a.texture, b.texture);
        }
    }
    ASSERT_EQ(after.statics.size(), 1u);
    ExpectNear(after.statics[0].poses[0], before.statics[0].poses[0], "static");
    ASSERT_EQ(after.tracks.size(), before.tracks.size());
    for (std::size_t t = 0; t < before.tracks.size(); ++t) {
        EXPECT_EQ(after.tracks[t].look, before.tracks[t].look);
        EXPECT_EQ(after.tracks[t].first, before.tracks[t].first);
        ASSERT_EQ(after.tracks[t].poses.size(), before.tracks[t].poses.size());
        for (std::size_t p = 0; p < before.tracks[t].poses.size(); ++p)
            ExpectNear(after.tracks[t].poses[p], before.tracks[t].poses[p],
                       "track " + std::to_string(t) + " pose " + std::to_string(p));
    }
    ASSERT_EQ(after.camera.size(), before.camera.size());
    for (std::size_t p = 0; p < before.camera.size(); ++p)
        ExpectNear(after.camera[p], before.camera[p], "camera");
}

// A time turns into a sample position by multiplying with the rate: 0.15 s is position 1.5,
// halfway between (0, 0, 0) and (1, 0, 2), which gives (0.5, 0, 1). At 0.34 s, position 3.4, the
// last pose is still held; at 0.5 s the track is gone.
TEST(DemoRecordingTest, ATrackIsThereOnlyFromItsFirstToItsLastSampleAndBlendsBetween) {
    const DemoRecording demo = Sample();
    const DemoTrack& track = demo.tracks[0];  // samples 1..3 at 10 a second
    struct Case {
        float seconds;
        bool shown;
        Vector3 position;
    } cases[] = {
        {0.0f, false, {}},       {0.1f, true, {0, 0, 0}},    {0.15f, true, {0.5f, 0, 1}},
        {0.2f, true, {1, 0, 2}}, {0.3f, true, {2, 0.5f, 4}}, {0.34f, true, {2, 0.5f, 4}},
        {0.5f, false, {}},
    };
    for (const Case& c : cases) {
        DemoPose pose;
        EXPECT_EQ(demo.PoseAt(track, c.seconds, pose), c.shown) << c.seconds;
        // A hidden track has no position to compare; the table's entry for it is only a filler.
        if (!c.shown) continue;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(pose.position[i], c.position[i], 1e-4f) << c.seconds;
    }
    // Four samples enclose three intervals, so the length is 3 / 10 s and not 4 / 10 s.
    EXPECT_NEAR(demo.duration(), 0.3f, 1e-6f);
    EXPECT_NEAR(demo.CameraAt(99).position.z, -11, 1e-4f);  // held on its last pose
}

TEST(DemoRecordingTest, DamagedRecordingsAreRefusedWithAReason) {
    const std::string good = Sample().Serialize();
    // Replaces the first match only. A fragment that is not in the written text is reported by
    // itself, so a change of format is not mistaken for damage that was let through.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // Each edit breaks one rule: look 7 is past the end of a list of two, '*' is not a base64
    // character, and a rate of 0 would leave the samples without a spacing in time.
    const std::string cases[] = {
        "",
        "{}",
        edited("\"version\":1", "\"version\":2"),
        edited("\"look\":1", "\"look\":7"),
        edited("\"poses\":\"", "\"poses\":\"A"),     // not whole base64
        edited("\"poses\":\"", "\"poses\":\"AAAA"),  // three bytes more: a sample cut short
        edited("\"poses\":\"", "\"poses\":\"*"),
        edited("\"rate\":10", "\"rate\":0"),
    };
    for (const std::string& text : cases)
        EXPECT_THROW(DemoRecording::Parse(text), std::runtime_error) << text;
}

class DemoRoundTripTest : public zintra_test::RenderTest {};

// Records a moving and a still object, plays the recording back on a stage of its own and finds
// each object where it was at the same moment.
TEST_F(DemoRoundTripTest, PlaybackShowsEachObjectWhereTheRecordingSawIt) {
    // The field of view of 50 and the height of 10 set here are looked for again in the recording
    // and on the player's camera.
    platform::GameObject* eye = world->CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>()->fieldOfView = 50;
    eye->transform()->SetPosition({0, 10, -10});
    platform::GameObject* still = world->CreateGameObject("Rock");
    still->AddComponent<platform::MeshRenderer>()->mesh = "sphere";
    still->transform()->SetPosition({3, 0, 3});
    platform::GameObject* mover = world->CreateGameObject("Runner");
    mover->AddComponent<platform::MeshRenderer>()->mesh = "capsule";
    auto* recorder = world->CreateGameObject("Recorder")->AddComponent<platform::DemoRecorder>();
    // Against 60 frames a second, 15 samples a second means one sample every 4 frames.
    recorder->rate = 15;
    std::vector<Vector3> path;
    for (int frame = 0; frame < 60; ++frame) {
        mover->transform()->SetPosition({frame * 0.1f, 0, 0});
        mover->transform()->SetRotation(glm::angleAxis(glm::radians(frame * 3.0f), Vector3(0, 1, 0)));
        if (frame == 40) mover->SetActive(false);  // gone, as a killed enemy is
        Frames(1);
    }
    // Goes through the text form as well, so playback works from what a stored recording would
    // hold.
    const DemoRecording demo = DemoRecording::Parse(recorder->Result().Serialize());
    // The object that never moved becomes a static and the moving one a track. The camera and the
    // recorder itself, which have no mesh, add to neither list.
    ASSERT_EQ(demo.statics.size(), 1u);
    ASSERT_EQ(demo.tracks.size(), 1u);
    EXPECT_EQ(demo.looks[static_cast<std::size_t>(demo.tracks[0].look)].mesh, "capsule");
    EXPECT_NEAR(demo.fieldOfView, 50, 1e-4f);

    platform::GameObject* host = world->CreateGameObject("Player");
    platform::GameObject* videoEye = world->CreateGameObject("VideoCamera");
    auto* player = host->AddComponent<platform::DemoVideoPlayer>();
    player->camera = videoEye->AddComponent<platform::Camera>();
    std::string started;
    player->onVideoStarting = [&](const std::string& url) { started = url; };
    player->Play(std::make_shared<const DemoRecording>(demo), "https://example.org/v");
    Frames(1);
    EXPECT_EQ(started, "https://example.org/v");
    platform::Transform* stage = player->stage()->transform();
    // The static comes first among the stage's children and the track second; the two lookups
    // below depend on that order.
    ASSERT_EQ(stage->childCount(), 2);
    platform::Transform* rock = stage->GetChild(0);
    platform::Transform* runner = stage->GetChild(1);
    // The recorded objects are still in this world, so the copies are measured from the player's
    // origin: the rock was at (3, 0, 3) and must be that far from it.
    EXPECT_NEAR(glm::distance(rock->position(), player->origin + Vector3(3, 0, 3)), 0, kCentimetre);
    // Sample n was taken at the end of frame 4n - 1, which had put the runner at 0.1 (4n - 1).
    Frames(30);  // half a second of playback: halfway between samples 7 (2.7) and 8 (3.1)
    EXPECT_TRUE(runner->gameObject()->activeSelf());
    // The runner covers 0.1 per frame, so a tolerance of 0.02 also catches playback that is a
    // single frame early or late.
    EXPECT_NEAR(runner->position().x - player->origin.x, 2.9f, 0.02f);
    EXPECT_NEAR(videoEye->transform()->position().y - player->origin.y, 10, kCentimetre);
    // The runner was switched off in frame 40, between sample 10 (frame 39) and sample 11 (frame
    // 43). One second of playback is sample 15, well after that.
    Frames(30);  // past the moment the runner went away
    EXPECT_FALSE(runner->gameObject()->activeSelf());
    player->Stop();
    Frames(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->camera->enabled());
}

// The video's camera draws only into a picture: without one it would paint over the window.
TEST_F(DemoRoundTripTest, TheVideoCameraDrawsOnlyWhilePlayingIntoAPicture) {
    // The camera may draw only when a recording is playing and a picture is set. The steps run on
    // one player and each starts from the state the one before left, so their order matters.
    auto* player = world->CreateGameObject("Player")->AddComponent<platform::DemoVideoPlayer>();
    player->camera = world->CreateGameObject("VideoCamera")->AddComponent<platform::Camera>();
    const auto picture = std::make_shared<platform::RenderTexture>(64, 36);
    const auto demo = std::make_shared<const DemoRecording>(Sample());
    struct Step {
        const char* what;
        std::function<void()> act;
        bool drawing;
    } steps[] = {
        {"a picture but nothing playing", [&] { player->SetTarget(picture); }, false},
        {"playing into the picture", [&] { player->Play(demo, "https://example.org/v"); }, true},
        {"the picture taken away", [&] { player->SetTarget(nullptr); }, false},
        {"given back", [&] { player->SetTarget(picture); }, true},
        {"stopped", [&] { player->Stop(); }, false},
        {"playing without a picture",
         [&] {
             // The picture from the earlier steps is still set, so it has to be taken away before
             // playing.
             player->SetTarget(nullptr);
             player->Play(demo, "https://example.org/v");
         },
         false},
    };
    for (const Step& step : steps) {
        step.act();
        // The camera's state is read after a frame, once the player has had its turn to update.
        Frames(1);
        EXPECT_EQ(player->camera->enabled(), step.drawing) << step.what;
        if (!step.drawing) continue;
        EXPECT_EQ(player->camera->targetTexture, picture.get()) << step.what;
    }
}

}  // namespace
