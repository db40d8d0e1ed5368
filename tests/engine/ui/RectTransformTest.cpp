/*
 * Checks how anchors, pivots, size deltas and canvas scaling become screen rectangles, and how the
 * layout pass, hit tests, layout groups and text wrapping build on them. screenRect() and size()
 * answer straight after a setter, while Transform positions and layout-group placement are read
 * after engine.Tick. Screen y grows upwards, so max().y is an element's top edge.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace uitest;

class RectTransformTest : public ::testing::Test, public UiFixture {};

TEST_F(RectTransformTest, CanvasScalesTheDesignToTheScreenByTheMatchRule) {
    Canvas* c = MakeCanvas();
    Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
    EXPECT_EQ(c->size(), glm::vec2(1080, 1920));
    Screen::SetSize(1080, 1800);  // wider than the design
    // Match 1 scales by height alone: 1800 / 1920 = 0.9375, so the canvas stays 1920 units high
    // and becomes 1080 / 0.9375 = 1152 wide.
    c->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 1800.0f / 1920.0f);
    EXPECT_FLOAT_EQ(c->size().y, 1920.0f);
    c->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(c->size().x, 1080.0f);
    EXPECT_FLOAT_EQ(c->size().y, 1800.0f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheScreenRect) {
    Screen::SetSize(540, 960);  // half scale
    Canvas* c = MakeCanvas();
    // A bar across the top: stretched horizontally, 200 high, 20 in from each side.
    auto* bar = MakeImage(c->transform(), "bar", {0, 0});
    RectTransform& r = bar->rectTransform();
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta({-40, 200});
    r.SetAnchoredPosition({0, -10});
    // Size delta is added to the anchor span: 1080 - 40 = 1040 wide and 0 + 200 high. At half
    // scale that is x 10 to 530, with the top at (1920 - 10) / 2 = 955.
    EXPECT_EQ(r.size(), glm::vec2(1040, 200));
    UiRect s = r.screenRect();
    EXPECT_FLOAT_EQ(s.min.x, 10);
    EXPECT_FLOAT_EQ(s.max().x, 530);
    EXPECT_FLOAT_EQ(s.max().y, 955);
    EXPECT_FLOAT_EQ(s.min.y, 855);
    // A child anchored to its parent's bottom-right corner, scaled 2x through its Transform.
    auto* dot = MakeImage(bar->transform(), "dot", {10, 10});
    // Place puts the pivot on the anchor as well, so the doubling below grows up and left from the
    // corner: 10 units x 2 x 0.5 = 10 pixels, x 520 to 530.
    dot->rectTransform().Place({1, 0}, {10, 10});
    dot->transform().SetLocalScale({2, 2, 1});
    s = dot->rectTransform().screenRect();
    EXPECT_FLOAT_EQ(s.max().x, 530);
    EXPECT_FLOAT_EQ(s.min.x, 520);
    EXPECT_FLOAT_EQ(s.min.y, 855);
    // The layout pass puts the pivot's screen position into the Transform.
    engine.Tick(0.016f);
    EXPECT_FLOAT_EQ(dot->transform().position().x, 530);
    EXPECT_FLOAT_EQ(dot->transform().position().y, 855);
}

// The layout pass hands each element its parent's rectangle from the root down; every
// element must still land where its own rectangle, worked out on demand, says.
TEST_F(RectTransformTest, TheLayoutPassAgreesWithEachElementsOwnRectangle) {
    Screen::SetSize(540, 960);
    Canvas* c = MakeCanvas();
    // The chain mixes stretched and point anchors, corner pivots and offsets, so a wrong rectangle
    // handed down shows up in the descendants too.
    auto* a = MakeImage(c->transform(), "a", {0, 0});
    a->rectTransform().Stretch(40);
    a->rectTransform().SetPivot({0, 0});
    a->rectTransform().SetAnchoredPosition({15, 25});
    auto* b = MakeImage(a->transform(), "b", {0, 0});
    b->rectTransform().SetAnchors({0.25f, 0.5f}, {1, 1});
    b->rectTransform().SetPivot({1, 0});
    b->rectTransform().SetSizeDelta({-10, 20});
    b->rectTransform().SetAnchoredPosition({-5, 7});
    auto* d = MakeImage(b->transform(), "d", {30, 40});
    d->rectTransform().Place({0, 1}, {30, 40}, {12, -9});
    auto* e = MakeImage(d->transform(), "e", {0, 0});
    e->rectTransform().Stretch(3);
    engine.Tick(0.016f);
    for (const Image* element : {a, b, d, e}) {
        SCOPED_TRACE(element->gameObject().name());
        const RectTransform& r = element->rectTransform();
        // The local origin is the pivot, so mapping it to the screen gives the position the pass
        // should have stored.
        const glm::vec2 pivot(r.LocalToScreen() * glm::vec4(0, 0, 0, 1));
        EXPECT_NEAR(r.transform().position().x, pivot.x, 1e-3f);
        EXPECT_NEAR(r.transform().position().y, pivot.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, RotatedElementsAreHitByTheirTurnedShape) {
    Canvas* c = MakeCanvas();
    auto* img = MakeImage(c->transform(), "bar", {400, 20}, {0, 0});
    // Turned a quarter, the 400 x 20 bar covers 10 pixels either side of the centre and 200 above
    // and below; testing the unturned rectangle would swap both answers.
    img->transform().SetLocalEulerAngles({0, 0, 90});
    const glm::vec2 centre(540, 960);
    EXPECT_TRUE(img->rectTransform().ContainsScreenPoint(centre + glm::vec2(0, 150)));
    EXPECT_FALSE(img->rectTransform().ContainsScreenPoint(centre + glm::vec2(150, 0)));
}

TEST_F(RectTransformTest, LayoutGroupsLineChildrenUp) {
    Canvas* c = MakeCanvas();
    auto* row = MakeImage(c->transform(), "row", {1000, 200});
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 0, 0};
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleCenter;
    Image* a = MakeImage(row->transform(), "a", {100, 50});
    Image* b = MakeImage(row->transform(), "b", {200, 100});
    Image* hidden = MakeImage(row->transform(), "hidden", {300, 100});
    // An inactive child takes no room: counted, it would widen the line to 100 + 20 + 200 + 20 +
    // 300 = 640.
    hidden->gameObject().SetActive(false);
    engine.Tick(0.016f);
    // 100 + 20 + 200 = 320 wide, centred in the row around x = 540.
    EXPECT_FLOAT_EQ(a->rectTransform().screenRect().min.x, 540 - 160);
    EXPECT_FLOAT_EQ(b->rectTransform().screenRect().max().x, 540 + 160);
    EXPECT_FLOAT_EQ(a->rectTransform().screenRect().center().y, 960);

    auto* col = MakeImage(c->transform(), "col", {300, 1000});
    auto* v = col->gameObject().AddComponent<VerticalLayoutGroup>();
    // The third padding value is the top: x starts at 1460 - 30 = 1430, and y at 1430 - 100 - 10 =
    // 1320.
    v->padding = {0, 0, 30, 0};
    v->spacing = 10;
    v->controlChildWidth = true;
    Image* x = MakeImage(col->transform(), "x", {50, 100});
    Image* y = MakeImage(col->transform(), "y", {50, 100});
    engine.Tick(0.016f);
    const float top = 960 + 500;
    EXPECT_FLOAT_EQ(x->rectTransform().screenRect().max().y, top - 30);
    EXPECT_FLOAT_EQ(y->rectTransform().screenRect().max().y, top - 30 - 100 - 10);
    EXPECT_FLOAT_EQ(y->rectTransform().size().x, 300);
}

TEST_F(RectTransformTest, TextLineCountFollowsTheLabelsWidth) {
    Canvas* c = MakeCanvas();
    auto* go = GameObject::Create("label", &c->transform());
    auto* label = go->AddComponent<Text>();
    label->SetFontSize(48);
    label->SetText("Drag a tray onto a free cell of the bench to sort the animals on it.");
    label->rectTransform().Place({0.5f, 0.5f}, {4000, 100});
    const float oneLine = label->preferredSize().x;
    ASSERT_EQ(label->lineCount(), 1);
    // Just over half the one-line width cannot hold the text on one line, and breaking between
    // words may waste enough room to need a third.
    label->rectTransform().SetSizeDelta({oneLine / 2.0f + 1.0f, 100});
    EXPECT_GE(label->lineCount(), 2);
    EXPECT_LE(label->lineCount(), 3);
    label->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    EXPECT_EQ(label->lineCount(), 1);
}
