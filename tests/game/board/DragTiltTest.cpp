/*
 * Checks how a dragged object leans: speed sets the angle, and the velocity's x and z parts
 * combine into a target rotation with a factor.
 */
#include "game/board/DragTilt.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"

namespace game {
namespace {

struct TiltCase {
    float speed;
    float degrees;
};

class TiltAngle : public testing::TestWithParam<TiltCase> {};

TEST_P(TiltAngle, FollowsTheSpeed) {
    EXPECT_FLOAT_EQ(DragTilt::CalRotateAbsAngle(GetParam().speed), GetParam().degrees);
}

// The sign of the speed is ignored. Up to 3 there is no lean, then 15 degrees up to 45, then a
// third of the speed (60 gives 20), held at 30 from 90 on.
INSTANTIATE_TEST_SUITE_P(Speeds, TiltAngle,
                         testing::Values(TiltCase{0.0f, 0.0f}, TiltCase{3.0f, 0.0f}, TiltCase{-3.0f, 0.0f},
                                         TiltCase{3.5f, 15.0f}, TiltCase{30.0f, 15.0f}, TiltCase{45.0f, 15.0f},
                                         TiltCase{60.0f, 20.0f}, TiltCase{-60.0f, 20.0f}, TiltCase{90.0f, 30.0f},
                                         TiltCase{120.0f, 30.0f}));

TEST(DragTiltTarget, LeansOnlyWhenFastAndTakesItsSideFromTheSidewaysMotion) {
    EXPECT_FLOAT_EQ(DragTilt::TargetFor({2.0f, 0.0f, 2.0f}).factor, 5.0f);
    // glm::quat takes w first, so this is the identity: no lean.
    EXPECT_EQ(DragTilt::TargetFor({2.0f, 0.0f, 2.0f}).rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const auto right = DragTilt::TargetFor({60.0f, 0.0f, 30.0f});
    EXPECT_FLOAT_EQ(right.factor, 10.0f);
    const glm::vec3 r = engine::EulerFromQuat(right.rotation);
    // Euler angles come back in 0 to 360, so a lean of -22.5 reads as 337.5.
    EXPECT_NEAR(r.x, 360.0f - 22.5f, 1e-3f);  // -1.5 x 15
    EXPECT_NEAR(r.z, 20.0f, 1e-3f);

    const glm::vec3 l = engine::EulerFromQuat(DragTilt::TargetFor({-60.0f, 0.0f, 30.0f}).rotation);
    EXPECT_NEAR(l.x, 22.5f, 1e-3f);  // forward motion, but the side is the x velocity's
    EXPECT_NEAR(l.z, 360.0f - 20.0f, 1e-3f);
}

}  // namespace
}  // namespace game
