// Enemies read at a glance on every zone's ground: each kind (and every tree-driven creature, on all five
// grounds), with its real body and materials, is drawn on the ground of each zone that brings it, in that
// zone's light, seen from the gameplay camera's angle. Nearly all around its outline the figure must differ
// clearly from the ground it covers. The same figures with their edge cue switched off are drawn too: some of
// them blend in, which shows the check can tell. Tracers and pellets are checked on the light grounds. The
// test re-runs itself under xvfb-run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlSurface.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/EngineSetup.h"
#include "support/TempDir.h"
#include "visual/XvfbChild.h"

using namespace platform;

namespace {

constexpr const char* kChildFlag = "ZINTRA_ENEMY_CONTRAST_CHILD";
constexpr int kWidth = 1280, kHeight = 720;
// Luma steps (0..255) the figure's edge must stand apart from the ground it covers, and the share
// of its outline that must do so.
constexpr int kClearMargin = 45;
constexpr double kReadable = 0.85;

// Each zone's ground with the kinds its levels bring: zone n (from 1) brings the first n + 2 kinds of the
// roster (the enemy manager's order).
const char* const kZones[] = {"templates/zones/Zone_1.json", "templates/zones/Zone_2.json",
                              "templates/zones/Zone_3.json", "templates/zones/Zone_4.json",
                              "templates/zones/Zone_5.json"};
const char* const kKinds[] = {"templates/enemies/Bug.json",     "templates/enemies/Garoo.json",
                              "templates/enemies/Minion.json",  "templates/enemies/Sicklus.json",
                              "templates/enemies/Alien.json",   "templates/enemies/Mutant_Cat.json",
                              "templates/enemies/Gargoyle.json"};

// The behaviour-tree creatures: every variant may come to any zone, so each is checked on all five.
const char* const kCreatures[] = {"templates/behaviour/Humanoid.json",
                                  "templates/behaviour/Bull1.json",
                                  "templates/behaviour/Bull2.json",
                                  "templates/behaviour/Bull3.json",
                                  "templates/behaviour/Serpent1.json",
                                  "templates/behaviour/Serpent2.json",
                                  "templates/behaviour/Serpent3.json",
                                  "templates/behaviour/Horror1.json",
                                  "templates/behaviour/Horror2.json",
                                  "templates/behaviour/Horror3.json",
                                  "templates/behaviour/Garoo.json",
                                  "templates/behaviour/Garoo_Range.json",
                                  "templates/behaviour/Garoo_Jump.json",
                                  "templates/behaviour/Sicklus.json",
                                  "templates/behaviour/Sicklus_SelfExplosive.json"};

struct Case {
    const char* zone;
    const char* enemy;          // or a bullet's template
    const char* part = "Body";  // the object in it that is drawn
    float height = 0;           // above the ground
    std::string name() const {
        const auto stem = [](const char* path) { return std::filesystem::path(path).stem().string(); };
        return stem(enemy) + "On" + stem(zone);
    }
};

const GameObject& Prototype(const char* path) {
    return AssetDatabase::LoadTemplate(path)->prototype();
}

template <typename T> const T& Part(const GameObject& root, const char* path) {
    const Transform* t = root.transform()->Find(path);
    if (!t || !t->gameObject()->GetComponent<T>()) {
        ADD_FAILURE() << "no " << path << " in " << root.name;
        std::abort();
    }
    return *t->gameObject()->GetComponent<T>();
}

// The zone's sun, ambient and ground, the enemy's body, and a camera looking down as in play.
MeshRenderer* Stage(World& w, const Case& c, bool cue) {
    const GameObject& zone = Prototype(c.zone);
    const Light& sun = Part<Light>(zone, "Lighting");
    GameObject* lighting = w.CreateGameObject("Lighting");
    lighting->transform()->SetRotation(zone.transform()->Find("Lighting")->rotation());
    auto* light = lighting->AddComponent<Light>();
    light->color = sun.color;
    light->intensity = sun.intensity;
    light->shadows = false;  // the figure's own shadow would set off one side only
    auto* settings = lighting->AddComponent<RenderSettings>();
    settings->ambientLight = Part<RenderSettings>(zone, "Lighting").ambientLight;
    settings->fog = false;
    settings->shadows = false;
    auto* ground = w.CreateGameObject("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = "plane";
    ground->materials = Part<MeshRenderer>(zone, "Ground").materials;
    ground->transform()->SetLocalScale({4, 1, 4});

    auto* body = w.CreateGameObject("Body")->AddComponent<MeshRenderer>();
    const MeshRenderer& model = Part<MeshRenderer>(Prototype(c.enemy), c.part);
    body->mesh = model.mesh;
    body->materials = model.materials;
    if (!cue)
        for (Material& m : body->materials) {
            m.outlineWidth = 0;
            m.rimColor.a = 0;
        }
    // Turned a little, as a figure walks or a bullet flies across the screen, at its own height.
    const Transform* pose = model.transform();
    body->transform()->SetPosition({0, c.height, 0});
    body->transform()->SetRotation(math::Euler({0, 150, 0}) * pose->rotation());
    body->transform()->SetLocalScale(pose->lossyScale());

    // The gameplay camera's framing: 10.5 units away, 56 degrees down.
    GameObject* eye = w.CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(
        {0, 10.5f * std::sin(glm::radians(56.0f)), -10.5f * std::cos(glm::radians(56.0f))});
    eye->transform()->SetEulerAngles({56, 0, 0});
    eye->AddComponent<Camera>();
    return body;
}

using Pixels = std::vector<std::uint8_t>;

int Luma(const Pixels& px, std::size_t i) {
    return (px[i * 3] * 3 + px[i * 3 + 1] * 6 + px[i * 3 + 2]) / 10;
}

// The share of the figure's outline (its pixels next to bare ground) where the figure, within a
// couple of pixels inward, stands a clear margin apart from the ground that was there before.
double ShareStandingOut(const Pixels& ground, const Pixels& figure) {
    const auto index = [](int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; };
    std::vector<bool> covered(static_cast<std::size_t>(kWidth) * kHeight);
    for (std::size_t i = 0; i < covered.size(); ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(ground[i * 3 + c] - figure[i * 3 + c]) > 3) covered[i] = true;
    constexpr int kInward = 4;
    int edge = 0, standing = 0;
    for (int y = kInward + 1; y < kHeight - kInward - 1; ++y)
        for (int x = kInward + 1; x < kWidth - kInward - 1; ++x) {
            if (!covered[index(x, y)]) continue;
            if (covered[index(x - 1, y)] && covered[index(x + 1, y)] && covered[index(x, y - 1)] &&
                covered[index(x, y + 1)])
                continue;
            ++edge;
            int best = 0;
            for (int dy = -kInward; dy <= kInward; ++dy)
                for (int dx = -kInward; dx <= kInward; ++dx) {
                    const std::size_t i = index(x + dx, y + dy);
                    if (covered[i]) best = std::max(best, std::abs(Luma(figure, i) - Luma(ground, i)));
                }
            if (best >= kClearMargin) ++standing;
        }
    return edge ? static_cast<double>(standing) / edge : 0.0;
}

void Save(const Pixels& px, const std::string& file) {
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fprintf(f, "P6 %d %d 255\n", kWidth, kHeight);
        std::fwrite(px.data(), 1, px.size(), f);
        std::fclose(f);
    }
}

double RenderAndMeasure(GlSurface& surface, const Case& c, bool cue, const char* shots) {
    World world;
    auto* render = world.AddSystem<RenderSystem>(true);
    render->SetDrawableSize(surface.width(), surface.height());
    MeshRenderer* body = Stage(world, c, cue);
    body->gameObject()->SetActive(false);
    world.Step(1.0 / 60);
    const Pixels ground = surface.ReadPixels();
    surface.Present();
    body->gameObject()->SetActive(true);
    world.Step(1.0 / 60);
    const Pixels figure = surface.ReadPixels();
    surface.Present();
    if (shots) Save(figure, std::string(shots) + "/" + c.name() + (cue ? "" : "_nocue") + ".ppm");
    const double share = ShareStandingOut(ground, figure);
    std::cout << "EnemyContrastTest : " << c.name() << (cue ? "" : " without the cue") << ": "
              << static_cast<int>(share * 100) << " % of the outline stands out" << std::endl;
    return share;
}

void RunCases() {
    RegisterEngineTypes();
    RegisterGameTypes();
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    GlSurface surface;
    ASSERT_TRUE(surface.Open(kWidth, kHeight));
    const char* shots = std::getenv("ZINTRA_CONTRAST_SHOTS");  // a folder for the pictures, if set
    double worstWithout = 1;
    for (std::size_t zone = 0; zone < std::size(kZones); ++zone)
        for (std::size_t kind = 0; kind < zone + 3; ++kind) {
            const Case c{kZones[zone], kKinds[kind]};
            SCOPED_TRACE(c.name());
            EXPECT_GE(RenderAndMeasure(surface, c, true, shots), kReadable)
                << "the figure blends into the ground";
            worstWithout = std::min(worstWithout, RenderAndMeasure(surface, c, false, shots));
        }
    for (const char* zone : kZones)
        for (const char* creature : kCreatures) {
            const Case c{zone, creature};
            SCOPED_TRACE(c.name());
            EXPECT_GE(RenderAndMeasure(surface, c, true, shots), kReadable)
                << "the creature blends into the ground";
        }
    EXPECT_LT(worstWithout, kReadable)
        << "without the cue some figure should blend in, or the check cannot tell";
    // Bullets on the light grounds, where a pale tracer used to vanish.
    for (const char* zone : {"templates/zones/Zone_1.json", "templates/zones/Zone_2.json"})
        for (const char* bullet :
             {"templates/weapons/bullets/Tracer.json", "templates/weapons/bullets/Pellet.json"}) {
            const Case c{zone, bullet, "Content/Glow", 1.0f};
            SCOPED_TRACE(c.name());
            EXPECT_GE(RenderAndMeasure(surface, c, true, shots), kReadable)
                << "the bullet blends into the ground";
        }
}

TEST(EnemyContrastTest, EveryZonesEnemyStandsOutAllAroundOnItsGround) {
    if (zintra_test::IsXvfbChild(kChildFlag)) {
        RunCases();
        return;
    }
    if (!zintra_test::HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    zintra_test::TempDir dir;
    const zintra_test::ProcessResult run = zintra_test::RunSelfUnderXvfb(
        kChildFlag, "EnemyContrastTest.EveryZonesEnemyStandsOutAllAroundOnItsGround", dir.path());
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
