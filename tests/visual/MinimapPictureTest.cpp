// The minimap's picture in a real GL context under a virtual X server: each zone, built from its
// template, is drawn from above into the map's texture. The picture is the zone's own ground and
// props (many shades, nothing left blank) and two zones give two different pictures.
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

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GlSurface.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Minimap.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/runner/EngineSetup.h"
#include "support/TempDir.h"
#include "visual/XvfbChild.h"

using namespace platform;

namespace {

constexpr const char* kChildFlag = "ZINTRA_MINIMAP_PICTURE_CHILD";
constexpr int kResolution = 128;
constexpr Color kActor{1, 0, 1, 1};  // magenta: no zone has it

// One zone built alone in a world of its own and captured the way the HUD's minimap does it.
std::vector<std::uint8_t> CaptureZone(int zone, float size) {
    World world;
    auto* render = world.AddSystem<RenderSystem>(true);
    world.AddSystem<PhysicsWorld>();
    render->SetDrawableSize(320, 240);
    GameObject* built = Instantiate(TemplateRef("templates/zones/Zone_" + std::to_string(zone) + ".json"));
    // An actor in the middle of the zone: the picture is of the zone alone.
    auto* actor = world.CreateGameObject("Actor")->AddComponent<MeshRenderer>();
    actor->mesh = "cube";
    actor->transform()->SetLocalScale({12, 2, 12});
    actor->material().color = kActor;
    auto* map = world.CreateGameObject("Map")->AddComponent<Minimap>();
    map->resolution = kResolution;
    map->captureRoot = built->transform();
    map->Capture({0, 0, 0}, {size, size});
    world.Step(1.0 / 60);
    EXPECT_TRUE(map->captured()) << "zone " << zone;
    std::vector<std::uint8_t> px =
        map->texture() ? map->texture()->ReadPixels() : std::vector<std::uint8_t>{};
    if (const char* dir = std::getenv("ZINTRA_MINIMAP_SHOTS"); dir && !px.empty()) {
        const std::string file = std::string(dir) + "/zone" + std::to_string(zone) + "_map.png";
        stbi_flip_vertically_on_write(1);  // row 0 is the zone's south edge: put it at the bottom
        stbi_write_png(file.c_str(), kResolution, kResolution, 4, px.data(), kResolution * 4);
        std::cout << "MinimapPictureTest : picture " << file << std::endl;
    }
    return px;
}

std::size_t Shades(const std::vector<std::uint8_t>& px) {
    std::set<int> shades;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4)
        shades.insert((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
    return shades.size();
}

double Covered(const std::vector<std::uint8_t>& px) {
    std::size_t drawn = 0;
    for (std::size_t i = 3; i < px.size(); i += 4) drawn += px[i] > 200;
    return static_cast<double>(drawn) / static_cast<double>(px.size() / 4);
}

double MeanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / static_cast<double>(a.size() / 4 * 3);
}

void RunChild() {
    GlSurface surface;
    ASSERT_TRUE(surface.Open(320, 240));
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    RegisterEngineTypes();
    RegisterGameTypes();
    const auto dustwood = CaptureZone(1, 84);
    const auto frostveil = CaptureZone(2, 80);
    ASSERT_EQ(dustwood.size(), static_cast<std::size_t>(kResolution * kResolution * 4));
    ASSERT_EQ(frostveil.size(), dustwood.size());
    for (const auto* px : {&dustwood, &frostveil}) {
        // The ground reaches every edge of the rectangle, and the props and patches on it show.
        EXPECT_GT(Covered(*px), 0.98);
        EXPECT_GT(Shades(*px), 40u);
    }
    EXPECT_GT(MeanDifference(dustwood, frostveil), 30) << "sand and snow give the same picture";
    for (const auto* px : {&dustwood, &frostveil}) {
        const std::size_t centre = (kResolution / 2 * kResolution + kResolution / 2) * 4;
        const int r = (*px)[centre], g = (*px)[centre + 1], b = (*px)[centre + 2];
        EXPECT_FALSE(r > 200 && b > 200 && g < 80) << "the actor in the middle is in the picture";
    }
}

TEST(MinimapPictureTest, EachZoneIsDrawnFromAboveIntoItsOwnPicture) {
    if (zintra_test::IsXvfbChild(kChildFlag)) {
        RunChild();
        return;
    }
    if (!zintra_test::HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    zintra_test::TempDir dir;
    const zintra_test::ProcessResult run =
        zintra_test::RunSelfUnderXvfb(kChildFlag, "MinimapPictureTest.*", dir.path());
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
