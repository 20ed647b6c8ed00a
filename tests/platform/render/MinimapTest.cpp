/*
 * Checks the minimap's mapping from world to picture, the view used to draw that picture, and the
 * list of markers. Capture fixes a centre and a size on the ground, and both the mapping and the
 * capture view follow from that rectangle, so the tests hold one against the other. No GL is
 * needed: the texture is only a size with id 0, and what would be drawn is read from a draw list.
 * Markers are listed independently of any capture.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"

using namespace platform;

namespace {

class MinimapTest : public zintra_test::RenderTest {};

struct MapCase {
    Vector3 world;
    // Runs from 0 to 1 across the rectangle. Its y comes from world z, not from height.
    Vector2 expected;
};

TEST_F(MinimapTest, WorldPointsMapOntoTheCapturedRectangle) {
    auto* map = Spawn<Minimap>("Minimap");
    map->Capture({10, 0, -20}, {40, 20});
    // Each axis is (point - centre) / size + 0.5. For {20, 0, -25} that gives (20 - 10) / 40 + 0.5
    // = 0.75 and (-25 + 20) / 20 + 0.5 = 0.25.
    const MapCase kCases[] = {
        {{10, 5, -20}, {0.5f, 0.5f}},  // height does not matter
        {{-10, 0, -30}, {0, 0}},      {{30, 0, -10}, {1, 1}}, {{20, 0, -25}, {0.75f, 0.25f}},
        {{50, 0, -20}, {1.5f, 0.5f}},  // outside: beyond 0..1, for the UI to clip
    };
    for (const MapCase& c : kCases) {
        const Vector2 p = map->WorldToMinimap(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.world.x << "," << c.world.z;
    }
}

TEST_F(MinimapTest, HeadlessCaptureKeepsTheShapeWithoutGl) {
    auto* map = Spawn<Minimap>("Minimap");
    map->resolution = 256;
    EXPECT_EQ(map->texture(), nullptr);
    map->Capture({0, 0, 0}, {60, 30});
    ASSERT_NE(map->texture(), nullptr);
    EXPECT_TRUE(map->captured());
    EXPECT_EQ(map->texture()->id(), 0u);
    EXPECT_EQ(map->texture()->width(), 256);
    // The height follows the shape of the captured rectangle: 256 * 30 / 60 = 128.
    EXPECT_EQ(map->texture()->height(), 128);
    EXPECT_EQ(map->center(), Vector3(0, 0, 0));
    EXPECT_EQ(map->size(), Vector2(60, 30));
}

TEST_F(MinimapTest, CaptureViewPutsGroundAndPropsWhereTheMapSaysTheyAre) {
    auto* map = Spawn<Minimap>("Minimap");
    map->Capture({0, 0, 4}, {60, 30});
    const RenderView view = map->CaptureView();
    // The last two points are raised, to show that height moves nothing sideways in the picture.
    // For {12, 3, 9} the map gives u = 12 / 60 + 0.5 = 0.7, which is 0.4 in clip space.
    const Vector3 kPoints[] = {{0, 0, 4}, {-29, 0, -10}, {29, 0, 18}, {12, 3, 9}, {-5, 8, 0}};
    for (const Vector3& p : kPoints) {
        const Vector4 clip = view.viewProjection * Vector4(p, 1);
        const Vector2 uv = map->WorldToMinimap(p);
        // Texture v runs with world +Z, as the picture's y does in clip space.
        EXPECT_NEAR(clip.x / clip.w, uv.x * 2 - 1, 1e-4f) << p.x << "," << p.y << "," << p.z;
        EXPECT_NEAR(clip.y / clip.w, uv.y * 2 - 1, 1e-4f) << p.x << "," << p.y << "," << p.z;
        // Clip depth in GL runs from -1 to 1, so a point outside that range would be missing from
        // the picture.
        EXPECT_LT(std::abs(clip.z / clip.w), 1.0f) << "depth outside near..far at height " << p.y;
    }
}

TEST_F(MinimapTest, CaptureCollectsWhatLiesInTheRectangleOnly) {
    auto* map = Spawn<Minimap>("Minimap");
    map->Capture({0, 0, 4}, {60, 60});
    auto* ground = Spawn<MeshRenderer>("Ground", {0, 0, 4});
    ground->mesh = "plane";
    // The built-in plane is 10 units wide, so a scale of 6 covers the 60 by 60 rectangle exactly.
    ground->transform()->SetLocalScale({6, 1, 6});
    for (const Vector3& at : {Vector3(-20, 0.5f, -20), Vector3(20, 2, 28), Vector3(0, 1, 4)})
        Spawn<MeshRenderer>("Prop", at);
    Spawn<MeshRenderer>("FarAway", {200, 0, 4});
    DrawList list;
    render->Collect(map->CaptureView(), list);
    // The ground and three props. The props set no mesh and still count, so a fresh renderer
    // already has something to draw.
    EXPECT_EQ(list.instances().size(), 4u);
    EXPECT_EQ(list.culledCount(), 1u);
}

TEST_F(MinimapTest, ACaptureRootKeepsTheActorsOnTheGroundOutOfThePicture) {
    auto* map = Spawn<Minimap>("Minimap");
    auto* zone = Spawn<MeshRenderer>("Zone");
    zone->mesh = "plane";
    auto* prop = Spawn<MeshRenderer>("Rock", {5, 0, 5});
    prop->transform()->SetParent(zone->transform());
    Spawn<MeshRenderer>("Player", {0, 1, 0});
    Spawn<MeshRenderer>("Enemy", {5, 1, -5});
    map->Capture({0, 0, 0}, {60, 60});
    DrawList list;
    render->Collect(map->CaptureView(), list);
    EXPECT_EQ(list.instances().size(), 4u) << "without a root everything in the rectangle is drawn";
    // Set after Capture and still effective, because CaptureView is asked again. Only the root and
    // its child remain, 2 of 4. The list is reused, so Collect must start it afresh.
    map->captureRoot = zone->transform();
    render->Collect(map->CaptureView(), list);
    EXPECT_EQ(list.instances().size(), 2u);
}

TEST_F(MinimapTest, CaptureDrawsWithoutTheScenesFog) {
    // Linear fog ending well below the capture height would paint the whole map in fog colour.
    auto* settings = Spawn<RenderSettings>("Settings");
    settings->fog = true;
    settings->fogEndDistance = 90;
    auto* map = Spawn<Minimap>("Minimap");
    map->Capture({0, 0, 0}, {60, 60});
    // The value -1 takes the place of a FogMode when a view has no fog. The camera's view must
    // still report linear fog, so the choice is made for each view and the scene's settings stay
    // as they are.
    EXPECT_EQ(render->LightingFor(map->CaptureView()).fogMode, -1);
    EXPECT_EQ(render->LightingFor(Spawn<Camera>("Camera")->View()).fogMode,
              static_cast<int>(FogMode::Linear));
}

TEST_F(MinimapTest, MarkersListedWhileActive) {
    auto* map = Spawn<Minimap>("Minimap");
    auto* enemy = Spawn<MinimapMarker>("Enemy", {3, 0, 3});
    auto* chest = Spawn<MinimapMarker>("Chest");
    chest->icon = "sprites/Chest.png";
    EXPECT_EQ(map->markers(), (std::vector<MinimapMarker*>{enemy, chest}));
    enemy->gameObject()->SetActive(false);
    EXPECT_EQ(map->markers(), (std::vector<MinimapMarker*>{chest}));
    Destroy(chest->gameObject());
    // Deactivating shows in the list at once, but a destroyed object is given one frame to go away
    // before the check.
    Frames(1);
    EXPECT_TRUE(map->markers().empty());
}

}  // namespace
