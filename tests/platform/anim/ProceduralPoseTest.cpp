/*
 * Samples procedural poses at chosen moments and checks where the body sits, how it is turned and
 * how large it is. One parameterized test serves the whole table: it fills settings with the
 * defaults for the row's type, samples them at the row's time and hands the result to the row's
 * own lambda. Two plain tests cover what the table leaves out: settings given by the caller, and
 * the blend of two samples. Nothing is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/ProceduralPose.h"

using namespace platform;

namespace {

// The type goes in before ApplyDefaults, so that the defaults can be chosen for that type.
PoseSettings Pose(PoseType type) {
    PoseSettings s;
    s.type = type;
    s.ApplyDefaults();
    return s;
}

// Turns the forward vector and reads its heading from x and z, ignoring any tilt in y. Facing +Z
// gives 0 and facing +X gives 90. The result stays within -180 to 180, so a turn past half a
// circle comes back negative.
float YawDegrees(const Quaternion& q) {
    const Vector3 f = q * math::Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// What each pose looks like at a moment of its clip, as someone watching the body would say it.
struct PoseRow {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* label;
    PoseType type;
    double time;
    bool loop;
    std::function<void(const PoseSample&)> check;
};

class PoseTest : public ::testing::TestWithParam<PoseRow> {};

TEST_P(PoseTest, ReadsAsNamed) {
    const PoseRow& row = GetParam();
    row.check(ProceduralPose::Sample(Pose(row.type), row.time, row.loop));
}

const Vector3 kZero(0, 0, 0);

// Time past the end tells the two kinds of clip apart: the looping bob at 3.0 is back at its
// start, while the shrink at 3.0, which doesn't loop, keeps its final pose.
INSTANTIATE_TEST_SUITE_P(
    Rows, PoseTest,
    ::testing::Values(PoseRow{"idle_still", PoseType::Idle, 0.3, true,
                              [](const PoseSample& p) { EXPECT_EQ(p, PoseSample{}); }},
                      PoseRow{"bob_rests_at_loop_start", PoseType::Bob, 3.0, true,
                              [](const PoseSample& p) { EXPECT_NEAR(glm::length(p.position), 0, 1e-5f); }},
                      PoseRow{"bob_up_midway", PoseType::Bob, 0.5, true,
                              [](const PoseSample& p) {
                                  EXPECT_GT(p.position.y, 0.02f);
                                  EXPECT_NEAR(p.position.x, 0, 1e-6f);
                              }},
                      PoseRow{"walk_steps_and_sways", PoseType::Walk, 0.25, true,
                              [](const PoseSample& p) {
                                  EXPECT_GT(p.position.y, 0.02f);
                                  // The angle has no sign, so a sway to either side passes.
                                  EXPECT_GT(glm::degrees(glm::angle(p.rotation)), 2);
                              }},
                      PoseRow{
                          "run_leans_forward", PoseType::Run, 0.0, true,
                          [](const PoseSample& p) { EXPECT_LT((p.rotation * math::Forward()).y, -0.1f); }},
                      PoseRow{"lunge_furthest_at_peak", PoseType::Lunge, 0.4, false,
                              [](const PoseSample& p) { EXPECT_NEAR(p.position.z, 0.6f, 1e-4f); }},
                      PoseRow{"lunge_back_at_end", PoseType::Lunge, 1.0, false,
                              [](const PoseSample& p) { EXPECT_NEAR(glm::length(p.position), 0, 1e-5f); }},
                      PoseRow{"swing_turned_at_peak", PoseType::Swing, 0.4, false,
                              [](const PoseSample& p) { EXPECT_NEAR(YawDegrees(p.rotation), 70, 0.01f); }},
                      PoseRow{"spin_quarter_turn", PoseType::Spin, 0.25, true,
                              [](const PoseSample& p) { EXPECT_NEAR(YawDegrees(p.rotation), 90, 0.01f); }},
                      PoseRow{"shrink_gone_at_end", PoseType::Shrink, 1.0, false,
                              [](const PoseSample& p) { EXPECT_NEAR(glm::length(p.scale), 0, 1e-6f); }},
                      PoseRow{"shrink_holds_after_end", PoseType::Shrink, 3.0, false,
                              [](const PoseSample& p) { EXPECT_NEAR(glm::length(p.scale), 0, 1e-6f); }},
                      PoseRow{"roll_forward_over_the_top", PoseType::Roll, 0.25, false,
                              [](const PoseSample& p) {
                                  // A quarter of the clip gives a quarter unit of travel and a
                                  // quarter of a full turn, which brings up round to forward.
                                  EXPECT_NEAR(p.position.z, 0.25f, 1e-5f);
                                  EXPECT_NEAR((p.rotation * math::Up()).z, 1, 1e-4f)
                                      << "top turned to face forward";
                              }},
                      PoseRow{"fall_lies_on_its_side", PoseType::Fall, 1.0, false,
                              [](const PoseSample& p) {
                                  // No height left in the up vector means a tip of 90 degrees; the
                                  // side it falls to is left open.
                                  EXPECT_NEAR((p.rotation * math::Up()).y, 0, 1e-4f);
                                  EXPECT_NEAR(p.position.y, -0.5f, 1e-5f);
                              }},
                      PoseRow{"hit_recoils_back", PoseType::Hit, 0.5, false,
                              [](const PoseSample& p) {
                                  EXPECT_LT(p.position.z, -0.1f);
                                  // A forward vector higher than 0.1 is a pitch upwards of nearly
                                  // 6 degrees or more. The run row expects the opposite sign.
                                  EXPECT_GT((p.rotation * math::Forward()).y, 0.1f) << "leans back";
                              }},
                      PoseRow{"hit_settles", PoseType::Hit, 1.0, false,
                              [](const PoseSample& p) { EXPECT_NEAR(glm::length(p.position), 0, 1e-5f); }},
                      PoseRow{"jump_apex", PoseType::Jump, 0.5, false,
                              [](const PoseSample& p) { EXPECT_NEAR(p.position.y, 1, 1e-5f); }},
                      PoseRow{"jump_lands", PoseType::Jump, 1.0, false,
                              [](const PoseSample& p) { EXPECT_NEAR(p.position.y, 0, 1e-5f); }}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(PoseSettingsTest, GivenSettingsWinOverDefaults) {
    PoseSettings s;
    s.type = PoseType::Bob;
    s.amplitude = 0.5f;
    // Deliberately not of unit length: normalized it gives an offset of 1 * 0.5 = 0.5 at the
    // midpoint, while used as it stands it would give 1.0.
    s.axis = {2, 0, 0};
    s.ApplyDefaults();
    const PoseSample p = ProceduralPose::Sample(s, 0.5, true);
    EXPECT_NEAR(p.position.x, 0.5f, 1e-5f) << "the axis is normalized, the amplitude kept";
    EXPECT_FLOAT_EQ(s.frequency, 1);
}

TEST(PoseSettingsTest, BlendMixesEveryPart) {
    PoseSample a, b;
    b.position = {0, 2, 0};
    b.rotation = glm::angleAxis(glm::radians(90.0f), math::Up());
    b.scale = {0, 0, 0};
    const PoseSample m = ProceduralPose::Blend(a, b, 0.25f);
    EXPECT_NEAR(m.position.y, 0.5f, 1e-6f);
    // A quarter of 90 degrees exactly, which needs spherical interpolation: mixing the quaternion
    // components linearly and normalizing would give about 21.6.
    EXPECT_NEAR(YawDegrees(m.rotation), 22.5f, 1e-3f);
    EXPECT_NEAR(m.scale.x, 0.75f, 1e-6f);
}

}  // namespace
