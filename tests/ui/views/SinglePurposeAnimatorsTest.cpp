/*
 * Drives three small animators by frames and reads the outcome from the component each one
 * changes: an image's sprite name, an arrow's yaw and sprite size, and the anchored position of a
 * UI element. The arrow test runs once for each target position in a parameter list, while the
 * others set up a single case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldTest.h"
#include "ui/views/ArrowTilingAnimation.h"
#include "ui/views/MoveAnimation.h"
#include "ui/views/SpriteSheetAnimation.h"

using namespace platform;

namespace {

class SinglePurposeAnimatorsTest : public zintra_test::WorldTest {};

struct ArrowCase {
    Vector3 target;
    float expectedYaw;  // degrees, 0..360
};

class ArrowTilingTest : public zintra_test::WorldTest, public ::testing::WithParamInterface<ArrowCase> {};

}  // namespace

TEST_F(SinglePurposeAnimatorsTest, TheSpriteSheetCyclesThroughItsSpritesAtItsInterval) {
    GameObject* go = world->CreateGameObject("Hand");
    auto* sheet = go->AddComponent<SpriteSheetAnimation>();
    sheet->imageHand = go->AddComponent<Image>();
    sheet->listSprites = {"icon_play", "icon_pause"};
    sheet->spriteChangeTime = 0.1f;
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Adds a name only when it differs from the last, so the list holds the order of changes,
        // not one entry per frame.
        if (shown.empty() || shown.back() != sheet->imageHand->sprite)
            shown.push_back(sheet->imageHand->sprite);
    }
    ASSERT_GE(shown.size(), 9u);  // about one change every 0.1 s over 1 s
    // The first entry is what the image held before the animator's first change, so the cycle is
    // read from index 1.
    EXPECT_EQ(shown[1], "icon_play");
    EXPECT_EQ(shown[2], "icon_pause");
    EXPECT_EQ(shown[3], "icon_play");
}

TEST_P(ArrowTilingTest, TheArrowPointsFromTheTargetTowardsItsOwner) {
    GameObject* owner = world->CreateGameObject("Exit");
    GameObject* target = world->CreateGameObject("Player");
    target->transform()->SetPosition(GetParam().target);
    GameObject* arrow = world->CreateGameObject("Arrow", owner->transform());
    auto* tiling = owner->AddComponent<ArrowTilingAnimation>();
    tiling->target = target->transform();
    tiling->transformArrow = arrow->transform();
    tiling->sprite = arrow->AddComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_NEAR(arrow->transform()->eulerAngles().y, GetParam().expectedYaw, 0.01f);

    // No frame runs before the size is checked, so the disabling itself has to clear it.
    owner->SetActive(false);
    EXPECT_EQ(tiling->sprite->size, Vector2(0, 0));
}

// The owner stands at the origin and yaw turns from +z towards +x. A target at x = -5 has its
// owner in the +x direction, hence 90 degrees.
INSTANTIATE_TEST_SUITE_P(Directions, ArrowTilingTest,
                         ::testing::Values(ArrowCase{{0, 0, -5}, 0}, ArrowCase{{-5, 0, 0}, 90},
                                           ArrowCase{{0, 0, 5}, 180}, ArrowCase{{5, 0, 0}, 270}));

TEST_F(SinglePurposeAnimatorsTest, MoveAnimationRepeatsItsCurveOncePerCycleOnAUiElement) {
    GameObject* go = world->CreateGameObject("Hint");
    auto* rect = go->AddComponent<RectTransform>();
    auto* move = go->AddComponent<MoveAnimation>();
    move->target = go->transform();
    move->targetPosition = {0, 40, 0};
    move->moveSpeed = 2;  // a cycle every half second
    move->motionCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // A quarter second at speed 2 is half a cycle, and half of 40 is 20. A curve that did not
    // repeat would stand at 40 after the next half second.
    RunFor(0.25);
    EXPECT_NEAR(rect->anchoredPosition.y, 20, 1.5f);
    RunFor(0.5);
    EXPECT_NEAR(rect->anchoredPosition.y, 20, 1.5f) << "one whole cycle later";
}
