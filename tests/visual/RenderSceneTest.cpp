// The renderer in a real window under a virtual X server: a lit scene of primitives, a composite
// model, billboards, text, a line and particles, seen by the follow camera. The test re-runs
// itself under xvfb-run, takes the picture and checks that it is drawn, lit, shaded and not
// mirrored; it also prints frame times (with and without the shadow map).
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow=local"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/GlSurface.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "support/TempDir.h"
#include "visual/XvfbChild.h"

using namespace platform;

namespace {

// One test body runs twice: the outer process sets the picture's path in the environment and
// starts a copy of itself, and the copy, known by the flag, does the rendering. There, Build fills
// a world and hands back pointers to the objects that matter, the world is stepped, and one pixel
// buffer is read. The checks then project world positions through the scene's own camera and look
// up the pixels found there. The timing runs come last, since they step the world on and switch
// shadows off.
constexpr const char* kChildFlag = "ZINTRA_RENDER_SCENE_CHILD";
constexpr int kWidth = 1280, kHeight = 720;

// Borrowed pointers into the World that Build filled, valid only while that world lives. The
// checks use them to ask where an object is now, so no screen coordinates are written into the
// test.
struct Scene {
    MeshRenderer* cube = nullptr;
    MeshRenderer* sphere = nullptr;
    MeshRenderer* right = nullptr;   // red, to the camera's right
    MeshRenderer* left = nullptr;    // blue, to its left
    SpriteRenderer* icon = nullptr;  // an interface sprite drawn in the world
    Camera* camera = nullptr;
    RenderSettings* settings = nullptr;
};

MeshRenderer* Put(World& w, const char* name, const char* mesh, const Vector3& at, const Color& c,
                  const Vector3& scale = {1, 1, 1}) {
    GameObject* go = w.CreateGameObject(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->material().color = c;
    return r;
}

// The checks depend on this layout: the sampled cubes must stay in view and unobstructed, so a
// prop moved in front of one changes which pixel is read.
Scene Build(World& w) {
    Scene s;
    s.settings = w.CreateGameObject("Settings")->AddComponent<RenderSettings>();
    s.settings->fog = true;
    s.settings->fogStartDistance = 25;
    s.settings->fogEndDistance = 70;
    GameObject* sun = w.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    Put(w, "Ground", "plane", {0, 0, 0}, {0.35f, 0.5f, 0.3f, 1}, {4, 1, 4});
    s.cube = Put(w, "Cube", "cube", {0, 1, 0}, {0.8f, 0.8f, 0.8f, 1}, {2, 2, 2});
    // The turn of 40 degrees shows the camera two sides of the cube, and they meet the sun at
    // different angles, which the shading check needs.
    s.cube->transform()->SetEulerAngles({0, 40, 0});
    s.sphere = Put(w, "Sphere", "sphere", {-4, 1, 3}, {0.9f, 0.7f, 0.2f, 1}, {2, 2, 2});
    // Centred at 0.75 with a height of 1.5, the cube stands on the ground and its top is at 1.5.
    // The colour check aims 0.74 above the centre, just under that top.
    s.right = Put(w, "Right", "cube", {6, 0.75f, 0}, {0.9f, 0.1f, 0.1f, 1}, {1.5f, 1.5f, 1.5f});
    s.left = Put(w, "Left", "cube", {-6, 0.75f, -2}, {0.1f, 0.2f, 0.9f, 1}, {1.5f, 1.5f, 1.5f});
    Put(w, "Capsule", "capsule", {3, 1, 4}, {0.6f, 0.3f, 0.7f, 1});
    Put(w, "Cylinder", "cylinder", {-2, 1, -4}, {0.3f, 0.6f, 0.7f, 1});
    Put(w, "Cone", "cone", {2, 0.5f, -4}, {0.9f, 0.5f, 0.2f, 1});
    Put(w, "Soldier", "models/Soldier.json", {-1, 0, 6}, {0.3f, 0.4f, 0.25f, 1});
    for (int i = 0; i < 12; ++i) Put(w, "Crate", "cube", {-10.0f + 2 * i, 0.5f, 9}, {0.55f, 0.4f, 0.25f, 1});
    // Alpha 0.4 goes together with the Transparent mode set on the next line, which brings a
    // see-through object into the scene beside the solid ones.
    auto* ghost = Put(w, "Ghost", "sphere", {1.5f, 1, -1.5f}, {0.6f, 0.9f, 1.0f, 0.4f});
    ghost->material().renderMode = RenderMode::Transparent;
    GameObject* hit = w.CreateGameObject("Hit");
    hit->transform()->SetPosition({4, 2.2f, 4});
    auto* label = hit->AddComponent<TextMesh>();
    label->text = "-125";
    label->color = {1, 0.9f, 0.2f, 1};
    auto* bar = w.CreateGameObject("Bar")->AddComponent<SpriteRenderer>();
    bar->transform()->SetPosition({-4, 2.6f, 3});
    bar->size = {1.6f, 0.2f};
    bar->color = {0.1f, 0.9f, 0.1f, 1};
    s.icon = w.CreateGameObject("Icon")->AddComponent<SpriteRenderer>();
    s.icon->transform()->SetPosition({-7, 3, 2});
    s.icon->size = {2.5f, 2.5f};
    s.icon->sprite = "weapon_shotgun";
    auto* laser = w.CreateGameObject("Laser")->AddComponent<LineRenderer>();
    laser->positions = {{0, 1, 0}, {5, 1, 8}};
    laser->startColor = laser->endColor = {1, 0.1f, 0.1f, 1};
    auto* fx = w.CreateGameObject("Sparks")->AddComponent<ParticleSystem>();
    fx->transform()->SetPosition({2, 1, 1});
    fx->main.startColor = {1, 0.8f, 0.3f, 1};
    fx->main.startSize = 0.2f;
    fx->main.startLifetime = 1;
    fx->emission.rateOverTime = 80;
    GameObject* player = w.CreateGameObject("Player");
    GameObject* cam = w.CreateGameObject("Camera");
    cam->SetTag("MainCamera");
    s.camera = cam->AddComponent<Camera>();
    auto* rig = cam->AddComponent<CameraRig>();
    // The followed object is empty and is never moved, so the rig has a fixed target and the view
    // stays put between steps.
    rig->follow = player->transform();
    rig->followOffset = {0, 0, 0};
    return s;
}

// Weighs red, green and blue 3:6:1 and divides by 10, so the result stays within 0 to 255: (200,
// 100, 50) gives 1250 / 10 = 125.
int Luma(const std::vector<std::uint8_t>& px, const Vector3& screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
    // Screen y counts up from the bottom, so y 0 becomes row 719. The clamp keeps an off-screen
    // point inside the buffer, where it reads an edge pixel instead.
    const int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);  // rows top first
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + x) * 3];
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// The pointer leads to three bytes inside px, so it must not outlive that buffer. Row 360, column
// 640 starts at byte (360 * 1280 + 640) * 3 = 1384320.
const std::uint8_t* Pixel(const std::vector<std::uint8_t>& px, const Vector3& screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, kWidth - 1);
    const int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
    return &px[(static_cast<std::size_t>(y) * kWidth + x) * 3];
}

// Needs at least one frame, as an empty list has no middle. A median keeps a few slow frames, such
// as the first ones, from shifting the figure.
double MedianFrameMs(World& world, GlSurface& surface, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(1.0 / 60);
        // Finish falls inside the timed span and Present after it, so the cost of presenting is
        // not counted.
        surface.Finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        surface.Present();
    }
    std::sort(ms.begin(), ms.end());
    // For an even count this is the upper of the two middle values: index 60 of 120.
    return ms[ms.size() / 2];
}

void RunScene() {
    // Declared before the world, so it is destroyed after it and the world's objects go while the
    // surface still exists.
    GlSurface surface;
    ASSERT_TRUE(surface.Open(kWidth, kHeight));
    // Luma and Pixel step through rows by kWidth; a surface of another width would make them read
    // the wrong pixels.
    ASSERT_EQ(surface.width(), kWidth);
    Random::Seed(3);
    World world;
    auto* render = world.AddSystem<RenderSystem>(true);
    render->SetDrawableSize(surface.width(), surface.height());
    const Scene s = Build(world);
    // Half a second of game time: at 80 a second with a lifetime of 1, the sparks have had time to
    // appear and none has yet expired.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    const std::vector<std::uint8_t> px = surface.ReadPixels();
    const char* shot = std::getenv("ZINTRA_RENDER_SHOT");
    // An unset or empty variable falls back to a file in the working folder.
    const std::string file = shot && *shot ? shot : "RenderScene.png";
    stbi_write_png(file.c_str(), kWidth, kHeight, 3, px.data(), kWidth * 3);
    std::cout << "RenderSceneTest : screenshot " << std::filesystem::absolute(file).string() << std::endl;

    // Drawn: most pixels differ from the camera's clear colour.
    const Color bg = s.camera->backgroundColor;
    // Counts pixels whose three channel differences add up to more than 30; a pixel off by exactly
    // 10 in each is still background. More than half of the 921600 pixels must count.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < px.size(); i += 3)
        if (std::abs(px[i] - static_cast<int>(bg.r * 255)) +
                std::abs(px[i + 1] - static_cast<int>(bg.g * 255)) +
                std::abs(px[i + 2] - static_cast<int>(bg.b * 255)) >
            30)
            ++differing;
    EXPECT_GT(differing, px.size() / 3 / 2);

    // Lit and shaded: the cube's top and its two visible sides differ in brightness.
    const Transform* cube = s.cube->transform();
    // The cube is 2 wide, so its faces lie 1 from the centre; 0.99 puts each sample just inside
    // the middle of a face.
    const int top = Luma(px, s.camera->WorldToScreenPoint(cube->position() + Vector3(0, 1, 0) * 0.99f));
    const int sideA = Luma(px, s.camera->WorldToScreenPoint(cube->position() - cube->right() * 0.99f));
    const int sideB = Luma(px, s.camera->WorldToScreenPoint(cube->position() - cube->forward() * 0.99f));
    std::cout << "RenderSceneTest : cube faces top " << top << ", sides " << sideA << " and " << sideB
              << std::endl;
    EXPECT_GT(std::max({std::abs(top - sideA), std::abs(top - sideB), std::abs(sideA - sideB)}), 20);
    // The check above could pass on a bright top alone; this one also requires the two sides to
    // differ from each other.
    EXPECT_GT(std::abs(sideA - sideB), 8);

    // Not mirrored: red is where the camera says the right cube is, blue where the left one is.
    const std::uint8_t* red =
        Pixel(px, s.camera->WorldToScreenPoint(s.right->transform()->position() + Vector3(0, 0.74f, 0)));
    const std::uint8_t* blue =
        Pixel(px, s.camera->WorldToScreenPoint(s.left->transform()->position() + Vector3(0, 0.74f, 0)));
    // The margin of 40 leaves room for light and fog to change the brightness: the test is which
    // channel leads, not the exact colour.
    EXPECT_GT(red[0], red[2] + 40) << "red " << int(red[0]) << "," << int(red[1]) << "," << int(red[2]);
    EXPECT_GT(blue[2], blue[0] + 40) << "blue " << int(blue[0]) << "," << int(blue[1]) << "," << int(blue[2]);

    // An interface sprite in the world shows its picture, not a plain white card.
    const Vector3 icon = s.camera->WorldToScreenPoint(s.icon->transform()->position());
    // A grid of 17 by 9 points, 153 in all, around the sprite's centre. A luma from 200 to 240
    // counts as neither, and the white count is only printed.
    int darkish = 0, whitish = 0;
    for (int dy = -12; dy <= 12; dy += 3)
        for (int dx = -24; dx <= 24; dx += 3) {
            const std::uint8_t* p = Pixel(px, icon + Vector3(dx, dy, 0));
            const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
            darkish += luma < 200 ? 1 : 0;
            whitish += luma > 240 ? 1 : 0;
        }
    std::cout << "RenderSceneTest : icon samples " << darkish << " darker, " << whitish << " white"
              << std::endl;
    EXPECT_GT(darkish, 10) << "the icon is drawn as a blank card";

    const double withShadows = MedianFrameMs(world, surface, 120);
    // Takes effect from the next step, so the second timing differs from the first only in this
    // setting and a later moment of the scene. The batch and instance counts printed below
    // therefore belong to a frame without shadows.
    s.settings->shadows = false;
    const double without = MedianFrameMs(world, surface, 120);
    std::cout << "RenderSceneTest : median frame " << withShadows << " ms with shadows, " << without
              << " ms without (" << render->lastFrameStats().batches << " batches, "
              << render->lastFrameStats().instances << " instances)" << std::endl;
}

TEST(RenderSceneTest, LitSceneOfPrimitives) {
    // Must come before the search for xvfb-run: the copy is already on the virtual display and
    // would otherwise start another copy.
    if (zintra_test::IsXvfbChild(kChildFlag)) {
        RunScene();
        return;
    }
    if (!zintra_test::HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    zintra_test::TempDir dir;
    const std::string shot = (dir.path() / "RenderScene.png").string();
    // Set before the copy is started, so that it inherits the path. RunScene reads the same
    // variable.
    setenv("ZINTRA_RENDER_SHOT", shot.c_str(), 1);
    const zintra_test::ProcessResult run =
        zintra_test::RunSelfUnderXvfb(kChildFlag, "RenderSceneTest.LitSceneOfPrimitives", dir.path());
    EXPECT_EQ(run.exitCode, 0);
    // An exit code of 0 alone does not show that the scene was rendered; the picture is the proof
    // that the copy got that far.
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Copies the picture out of the temporary folder to a path of the caller's choice, replacing a
    // file already there.
    if (const char* keep = std::getenv("ZINTRA_KEEP_RENDER_SHOT"))
        std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
