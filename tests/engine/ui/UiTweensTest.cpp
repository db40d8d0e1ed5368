/*
 * Runs the interface tween shortcuts through engine ticks and checks their end values and that
 * destroying the element ends its tween.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using namespace uitest;

class UiTweensTest : public ::testing::Test, public UiFixture {};

TEST_F(UiTweensTest, ShortcutsDriveTheElementAndDieWithIt) {
    Canvas* c = MakeCanvas();
    Image* img = MakeImage(c->transform(), "knob", {50, 50}, {-45, 10});
    auto* group = c->gameObject().AddComponent<CanvasGroup>();
    tween::AnchorPosX(img->rectTransform(), 45, 0.2).SetEase(Ease::Linear);
    tween::Fade(*group, 0.0f, 0.2).SetEase(Ease::Linear);
    tween::Color(*img, {1, 0, 0, 1}, 0.2).SetEase(Ease::Linear);
    // Six ticks of 0.05 s make 0.3 s, enough for the 0.2 s tweens to finish on their targets.
    for (int i = 0; i < 6; ++i) engine.Tick(0.05f);
    EXPECT_FLOAT_EQ(img->rectTransform().anchoredPosition().x, 45);
    EXPECT_FLOAT_EQ(img->rectTransform().anchoredPosition().y, 10);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(img->color(), glm::vec4(1, 0, 0, 1));

    Tween fill = tween::FillAmount(*img, 0.0f, 1.0);
    // The 1 s tween is nowhere near done, so it must end because its image is gone.
    Destroy(&img->gameObject());
    engine.Tick(0.05f);
    EXPECT_FALSE(fill.IsActive());
}
