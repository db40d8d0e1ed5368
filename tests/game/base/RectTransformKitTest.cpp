/*
 * Checks that moving a rectangle's pivot leaves it at the same place on screen, and that the
 * conversions between centre and pivot positions undo each other.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestKit.h"
#include "game/base/RectTransformKit.h"

using game::RectTransformKit;

namespace {
class RectTransformKitTest : public ::testing::Test, public uitest::UiFixture {};
}  // namespace

TEST_F(RectTransformKitTest, SetPivotKeepsTheRectangleInPlace) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::Image* image = uitest::MakeImage(canvas->transform(), "img", glm::vec2(200.0f, 100.0f), glm::vec2(30.0f, 40.0f));
    auto& rect = image->rectTransform();
    engine.Tick(0.016f);
    const auto before = rect.screenRect();
    RectTransformKit::SetPivot(rect, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(rect.pivot(), glm::vec2(0.0f, 1.0f));
    // The pivot moves from the middle (0.5, 0.5) to (0, 1) on a 200 x 100 rectangle, so the
    // anchored position must shift by -0.5 x 200 = -100 and +0.5 x 100 = +50.
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30.0f - 100.0f, 40.0f + 50.0f));
    engine.Tick(0.016f);
    EXPECT_EQ(rect.screenRect().center(), before.center());

    EXPECT_EQ(RectTransformKit::CalcPivotPositionOffset(rect), glm::vec2(-100.0f, 50.0f));
    EXPECT_EQ(RectTransformKit::CenterPositionToPivotPosition(rect, glm::vec2(0.0f)), glm::vec2(-100.0f, 50.0f));
    EXPECT_EQ(RectTransformKit::PivotPositionToCenterPosition(rect, glm::vec2(-100.0f, 50.0f)), glm::vec2(0.0f));
}
