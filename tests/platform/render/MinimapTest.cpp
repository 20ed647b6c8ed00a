#include <gtest/gtest.h>

#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/RenderTexture.h"
#include "RenderTest.h"

using namespace platform;

namespace {

class MinimapTest : public zintra_test::RenderTest {};

struct MapCase {
    Vector3 world;
    Vector2 expected;
};

TEST_F(MinimapTest, WorldPointsMapOntoTheCapturedRectangle) {
    auto* map = Spawn<Minimap>("Minimap");
    map->Capture({10, 0, -20}, {40, 20});
    const MapCase kCases[] = {
        {{10, 5, -20}, {0.5f, 0.5f}},  // height does not matter
        {{-10, 0, -30}, {0, 0}},
        {{30, 0, -10}, {1, 1}},
        {{20, 0, -25}, {0.75f, 0.25f}},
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
    EXPECT_EQ(map->texture()->height(), 128);
    EXPECT_EQ(map->center(), Vector3(0, 0, 0));
    EXPECT_EQ(map->size(), Vector2(60, 30));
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
    Frames(1);
    EXPECT_TRUE(map->markers().empty());
}

}  // namespace
