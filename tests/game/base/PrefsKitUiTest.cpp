/*
 * Checks the helpers that act on UI objects: colour alpha, canvas group activity, label text and
 * whether the pointer is over an element. Each test builds its objects in the fixture's engine,
 * and the pointer test feeds moves to the input system and ticks before asking.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"
#include "game/base/PrefsKit.h"

using game::PrefsKit;

namespace {
class PrefsKitUiTest : public ::testing::Test, public uitest::UiFixture {};
}  // namespace

TEST_F(PrefsKitUiTest, AlphaKeepsTheColour) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::Image* image = uitest::MakeImage(canvas->transform(), "img", glm::vec2(100.0f));
    image->SetColor(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    PrefsKit::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    PrefsKit::SetAlpha(static_cast<engine::Graphic*>(nullptr), 0.5f);  // nothing happens
}

TEST_F(PrefsKitUiTest, CanvasGroupActivity) {
    auto* group = engine::GameObject::Create("group")->AddComponent<engine::CanvasGroup>();
    PrefsKit::SetCanvasGroupActive(*group, false, true);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Raycasts are blocked only when both flags are true; an inactive group lets them through
    // whatever the last flag says.
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(PrefsKit::IsCanvasGroupActive(*group));
    PrefsKit::SetCanvasGroupActive(*group, true, true);
    EXPECT_TRUE(group->blocksRaycasts());
    group->SetAlpha(0.995f);
    // Activity is judged with some tolerance, so an alpha of 0.995 still counts as active.
    EXPECT_TRUE(PrefsKit::IsCanvasGroupActive(*group));
    PrefsKit::SetCanvasGroupActive(*group, true, false);
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(PrefsKitUiTest, SafeValueAndPointerOverElement) {
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::Image* image = uitest::MakeImage(canvas->transform(), "img", glm::vec2(200.0f));
    auto* label = engine::GameObject::Create("label", &canvas->transform())->AddComponent<engine::Text>();
    EXPECT_TRUE(PrefsKit::SafeValue(label, "12.3k"));
    EXPECT_EQ(label->text(), "12.3k");
    EXPECT_FALSE(PrefsKit::SafeValue(nullptr, "x"));

    // `engine` before a dot is the fixture's object, while before `::` it is still the namespace.
    engine.input().PushPointerMove(Centre(*image));
    // The queued move is handled during the tick, so the query must come after it.
    engine.Tick(0.016f);
    EXPECT_TRUE(PrefsKit::IsPointerOverElement());
    engine.input().PushPointerMove(glm::vec2(5.0f, 5.0f));
    engine.Tick(0.016f);
    EXPECT_FALSE(PrefsKit::IsPointerOverElement());
}
