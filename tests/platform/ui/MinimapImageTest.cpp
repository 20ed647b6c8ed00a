// The HUD's minimap: the picture's window follows the player, the player's dot sits where the
// player is in it, and markers are drawn at their places (held on the edge when beyond it).
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiTestWorld.h"
#include "platform/render/Minimap.h"
#include "platform/render/MinimapMarker.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/MinimapImage.h"
#include "platform/ui/MinimapMarkers.h"
#include "platform/ui/RawImage.h"

using namespace platform;

namespace {

constexpr float kZone = 84;  // the zone's picture covers -42..42 on X and Z
constexpr float kMap = 156;  // the image's side in canvas units (one unit a pixel here)

class MinimapImageTest : public zintra_test::UiTestWorld {
protected:
    MinimapImageTest() {
        world->AddSystem<RenderSystem>(false);
        player = world->CreateGameObject("Player")->transform();
        RectTransform* rect = MakeRect("Map", MakeCanvas(), {0, 0}, {kMap, kMap});
        raw = rect->gameObject()->AddComponent<RawImage>();
        map = rect->gameObject()->AddComponent<Minimap>();
        image = rect->gameObject()->AddComponent<MinimapImage>();
        image->minimap = map;
        image->captureOnStart = false;
        dot = MakeRect("PlayerDot", rect->gameObject(), {0, 0}, {12, 12});
        image->playerDot = dot;
        RectTransform* over = MakeRect("Markers", rect->gameObject(), {0, 0}, {0, 0});
        over->Stretch();
        markers = over->gameObject()->AddComponent<MinimapMarkers>();
        markers->image = image;
        markers->defaultIcon = "";  // plain quads: no atlas needed
        map->target = player;
        map->Capture({0, 0, 0}, {kZone, kZone});
    }
    MinimapMarker* Mark(const char* name, Vector3 at, Color color, float size = 6) {
        GameObject* go = world->CreateGameObject(name);
        go->transform()->SetPosition(at);
        auto* m = go->AddComponent<MinimapMarker>();
        m->kind = "Enemy";
        m->color = color;
        m->size = size;
        return m;
    }
    zintra_test::RecordingPainter PaintMarkers() {
        zintra_test::RecordingPainter p;
        UiElement e{markers, markers, markers->rectTransform()};
        markers->Paint(p, e);
        return p;
    }

    Transform* player = nullptr;
    RawImage* raw = nullptr;
    Minimap* map = nullptr;
    MinimapImage* image = nullptr;
    RectTransform* dot = nullptr;
    MinimapMarkers* markers = nullptr;
};

struct FollowCase {
    const char* name;
    float viewSize;
    Vector3 player;
    Vector4 uvRect;  // the part of the picture shown (x, y, w, h; v down)
    Vector2 dot;     // the dot's place from the image's centre, canvas units
};

// A view of 42 world units is half the zone: the picture's window slides until it meets an edge,
// then the dot moves on towards it and stops 6 units (its half size) inside the frame.
const FollowCase kFollow[] = {
    {"Centre", 42, {0, 0, 0}, {0.25f, 0.75f, 0.5f, -0.5f}, {0, 0}},
    {"InsideTheWindowSlides", 42, {10, 3, 5}, {0.369048f, 0.809524f, 0.5f, -0.5f}, {0, 0}},
    {"NearTheEastEdgeTheDotMoves", 42, {30, 0, 0}, {0.5f, 0.75f, 0.5f, -0.5f}, {33.428571f, 0}},
    {"SouthWestCorner", 42, {-42, 0, -42}, {0, 0.5f, 0.5f, -0.5f}, {-72, -72}},
    {"NorthEastCorner", 42, {42, 0, 42}, {0.5f, 1, 0.5f, -0.5f}, {72, 72}},
    {"NorthWestCorner", 42, {-42, 0, 42}, {0, 1, 0.5f, -0.5f}, {-72, 72}},
    {"OutsideTheZoneHeldOnTheEdge", 42, {60, 0, -10}, {0.5f, 0.630952f, 0.5f, -0.5f}, {72, 0}},
    {"NoViewSizeShowsTheWholeZone", 0, {21, 0, -21}, {0, 1, 1, -1}, {39, -39}},
};

class MinimapFollowTest : public MinimapImageTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(MinimapFollowTest, PictureWindowAndDotFollowThePlayer) {
    const FollowCase& c = GetParam();
    image->viewSize = c.viewSize;
    player->SetPosition(c.player);
    Frames(1);
    ASSERT_EQ(raw->texture.get(), map->texture());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(raw->uvRect[i], c.uvRect[i], 1e-5f) << "uvRect[" << i << "]";
    EXPECT_NEAR(dot->anchoredPosition.x, c.dot.x, 1e-3f);
    EXPECT_NEAR(dot->anchoredPosition.y, c.dot.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Positions, MinimapFollowTest, ::testing::ValuesIn(kFollow),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MinimapImageTest, TheDotCrossesTheFrameAsThePlayerCrossesTheZone) {
    image->viewSize = 42;
    float lastX = -1000;
    for (float x = -42; x <= 42; x += 6) {
        player->SetPosition({x, 0, 0});
        Frames(1);
        const float shown = raw->uvRect.x + (dot->anchoredPosition.x + kMap / 2) / kMap * raw->uvRect.z;
        // Where the dot is drawn on the picture is where the player is on the zone.
        EXPECT_NEAR(shown, std::clamp((x + 42) / kZone, 6 / kMap * 0.5f, 1 - 6 / kMap * 0.5f), 1e-4f) << x;
        EXPECT_GE(shown, lastX) << x;
        lastX = shown;
    }
}

TEST_F(MinimapImageTest, MarkersAreDrawnAtTheirPlacesAndHeldOnTheEdgeBeyondIt) {
    image->viewSize = 42;
    const Color red{1, 0.23f, 0.19f, 1};
    const Color gold{1, 0.8f, 0.2f, 1};
    Mark("Near", {10.5f, 0, -5.25f}, red);
    Mark("FarNorthEast", {40, 0, 40}, gold);
    Mark("Hidden", {0, 0, 3}, red)->SetEnabled(false);
    Frames(1);
    const auto p = PaintMarkers();
    ASSERT_EQ(p.shapes.size(), 2u);
    // In the window: 3/4 across, 3/8 up, at full colour.
    EXPECT_NEAR(p.shapes[0].centre().x, 640 + 39, 1e-3f);
    EXPECT_NEAR(p.shapes[0].centre().y, 360 + 19.5f, 1e-3f);
    EXPECT_EQ(p.shapes[0].color, red);
    // Beyond the window's upper right corner: on the corner, 3 units (half its size) in, fainter.
    EXPECT_NEAR(p.shapes[1].centre().x, 640 + 75, 1e-3f);
    EXPECT_NEAR(p.shapes[1].centre().y, 360 - 75, 1e-3f);
    EXPECT_NEAR(p.shapes[1].color.a, markers->edgeAlpha, 1e-6f);
    EXPECT_EQ(p.shapes[1].color.r, gold.r);
    EXPECT_NEAR(p.shapes[1].points[2].x - p.shapes[1].points[0].x, 6, 1e-3f);
    // With an outline each marker is drawn twice: first the outline's colour, larger, beneath it.
    markers->outlineColor = {0, 0, 0, 0.8f};
    markers->outlineWidth = 1.5f;
    const auto outlined = PaintMarkers();
    ASSERT_EQ(outlined.shapes.size(), 4u);
    EXPECT_EQ(outlined.shapes[0].color, (Color{0, 0, 0, 0.8f}));
    EXPECT_NEAR(outlined.shapes[0].points[2].x - outlined.shapes[0].points[0].x, 9, 1e-3f);
    EXPECT_EQ(outlined.shapes[1].color, red);
    EXPECT_NEAR(outlined.shapes[2].color.a, 0.8f * markers->edgeAlpha, 1e-6f);
}

TEST_F(MinimapImageTest, MarkersLeaveTheMapWithTheirObjects) {
    MinimapMarker* a = Mark("A", {1, 0, 1}, {1, 0, 0, 1});
    MinimapMarker* b = Mark("B", {2, 0, 2}, {1, 0, 0, 1});
    MinimapMarker* c = Mark("C", {3, 0, 3}, {1, 0, 0, 1});
    c->kind = "Hostage";
    EXPECT_EQ(map->markers("Enemy"), (std::vector<MinimapMarker*>{a, b}));
    EXPECT_EQ(map->markers("Hostage"), (std::vector<MinimapMarker*>{c}));
    a->gameObject()->SetActive(false);
    Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(map->markers(), (std::vector<MinimapMarker*>{c}));
    EXPECT_EQ(PaintMarkers().shapes.size(), 1u);
}

}  // namespace
