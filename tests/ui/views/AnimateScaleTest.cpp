/*
 * Runs one scale animation from zero to full size and interrupts it halfway, to check that
 * isAnimating shuts out further ScaleIn() and ScaleOut() calls until the intro ends.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "support/WorldTest.h"
#include "ui/views/AnimateScale.h"

using namespace platform;

namespace {
class AnimateScaleTest : public zintra_test::WorldTest {};
}  // namespace

TEST_F(AnimateScaleTest, ScaleInOrOutWhileAnIntroRunsDoesNothing) {
    GameObject* go = world->CreateGameObject("Badge");
    auto* anim = go->AddComponent<AnimateScale>();
    anim->introCurve = AnimationCurve::Linear(0, 0, 1, 1);
    anim->outroCurve = AnimationCurve::Linear(0, 0, 1, 1);
    anim->introSpeed = 1;
    anim->startSize = {0, 0, 0};
    anim->endSize = {1, 1, 1};
    anim->ScaleIn();
    RunFor(0.5);
    ASSERT_TRUE(anim->isAnimating);
    // At speed 1 a linear curve is at 0.5 after half a second; the tolerance covers a frame of
    // drift.
    const float halfway = go->transform()->localScale().x;
    EXPECT_NEAR(halfway, 0.5f, 0.02f);

    anim->ScaleIn();   // would restart at startSize
    anim->ScaleOut();  // would jump to endSize
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, halfway);
    Frames(1);
    EXPECT_GT(go->transform()->localScale().x, halfway);
    // 1.1 seconds in all, past the intro's end.
    RunFor(0.6);
    EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-4f);
    EXPECT_FALSE(anim->isAnimating);
}
