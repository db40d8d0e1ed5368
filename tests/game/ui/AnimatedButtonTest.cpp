/*
 * Sends queued pointer events through a real engine and checks what the button's callbacks
 * recorded. The fixture builds a canvas with one scrolling list, and MakeButton puts buttons in it
 * that log their clicks and long clicks; a replacement player catches the sounds. The click block
 * is static state shared between buttons, so a test that taps more than once has to count the
 * frames in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/ButtonSounds.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scrolling container: records the drag and scroll gestures a button passes up.
class ScrollList : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler,
                   public engine::IEndDragHandler, public engine::IScrollHandler {
public:
    std::vector<std::string> seen;
    void OnBeginDrag(engine::PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { seen.push_back("end"); }
    void OnScroll(engine::PointerEventData&) override { seen.push_back("scroll"); }
};

class AnimatedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        ButtonSounds::SetPlayer([this](const std::string& name, float volume) {
            sounds.push_back(name + "@" + std::to_string(static_cast<int>(volume)));
        });
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        list = engine::GameObject::Create("list", &canvas->transform())->AddComponent<engine::Image>();
        list->rectTransform().Place({0.5f, 0.5f}, {1000, 1000});
        // The buttons are children of this list, so a drag or scroll that starts on a button can
        // be handed up to this handler.
        scroll = list->gameObject().AddComponent<ScrollList>();
    }
    void TearDown() override {
        // The player captured `this`; left in place, it would let a later sound write into a
        // destroyed fixture.
        ButtonSounds::SetPlayer(nullptr);
    }

    // A 200 x 200 button in the list at `pos` (offset from the screen's centre).
    AnimatedButton* MakeButton(const std::string& name, glm::vec2 pos, bool configureInactive = false) {
        auto* go = engine::GameObject::Create(name, &list->transform());
        auto* img = go->AddComponent<engine::Image>();
        img->rectTransform().Place({0.5f, 0.5f}, {200, 200}, pos);
        // With the object inactive before the button is added, a test can set sprites and flags
        // first and activate the finished setup.
        if (configureInactive) go->SetActive(false);
        auto* b = go->AddComponent<AnimatedButton>();
        b->m_onClick.Add([this, name] { clicks.push_back(name); });
        b->m_onLongClick.Add([this, name] { longs.push_back(e.unscaledTime()); });
        return b;
    }
    // Half of 1080 x 1920 is (540, 960), so At({-300, 0}) is (240, 960), the centre of a button
    // placed at {-300, 0}.
    static glm::vec2 At(glm::vec2 offset) { return glm::vec2(540, 960) + offset; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Tick(kFrame);
    }
    // Press and release go into the same tick, so a tap costs one frame, which the frame counts in
    // the tests must include.
    void Tap(glm::vec2 p) {
        e.input().PushPointerDown(p);
        e.input().PushPointerUp(p);
        e.Tick(kFrame);
    }

    engine::Engine e;
    engine::Canvas* canvas = nullptr;
    engine::Image* list = nullptr;
    ScrollList* scroll = nullptr;
    std::vector<std::string> clicks, sounds;
    std::vector<double> longs;
};

}  // namespace

TEST_F(AnimatedButtonTest, OneTapCannotTriggerTwoButtonsWithinTheBlock) {
    AnimatedButton* a = MakeButton("a", {-300, 0});
    AnimatedButton* b = MakeButton("b", {300, 0});
    b->btnType = BtnType::CloseBtn;
    Tap(At({-300, 0}));
    Frames(5);  // ~0.1 s later
    Tap(At({300, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
    // The refused tap still plays its sound: the block stops the click callback, not the audio.
    EXPECT_EQ(sounds, (std::vector<std::string>{"EffectAudio_PlayBtn@1", "EffectAudio_CloseBtn@1"}));
    EXPECT_TRUE(AnimatedButton::_blockInput());
    // 5 + 1 + 15 = 21 frames, or 0.35 s since the first click. The refused tap is only 0.25 s old,
    // so this also shows that it did not restart the 0.3 s block.
    Frames(15);  // past 0.3 s after the first click
    EXPECT_FALSE(AnimatedButton::_blockInput());
    Tap(At({300, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(AnimatedButton::_blockInput());

    // A quick button blocks for 0.1 s only, and the block runs on unscaled time.
    a->quickClick = true;
    Frames(20);
    e.SetTimeScale(0.0f);
    Tap(At({-300, 0}));
    // 5 frames are 0.083 s, still inside 0.1 s; two more make 0.117 s. At time scale 0 a block
    // counted in scaled time would not end.
    Frames(5);
    EXPECT_TRUE(AnimatedButton::_blockInput());
    Frames(2);
    EXPECT_FALSE(AnimatedButton::_blockInput());
}

TEST_F(AnimatedButtonTest, ClicksThatEndADragAreRejected) {
    MakeButton("a", {0, 0});
    const glm::vec2 p = At({0, 0});
    // 12 px to start the drag, then 70 px more in small steps: too far from where it began.
    e.input().PushPointerDown(p);
    e.input().PushPointerMove(p + glm::vec2(0, 12));
    // Steps of 2 px stay below the jerk limit, so distance alone must reject this click: 12 + 2 *
    // 35 = 82, which is 70 px past the start of the drag.
    for (int i = 1; i <= 35; ++i) e.input().PushPointerMove(p + glm::vec2(0, 12 + 2 * i));
    e.input().PushPointerUp(p + glm::vec2(0, 82));
    e.Tick(kFrame);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(scroll->seen.front(), "begin");  // the list still got its drag
    EXPECT_EQ(scroll->seen.back(), "end");

    // A short drag whose last step is a jerk (more than about 3 px) is rejected too.
    Frames(30);
    e.input().PushPointerDown(p);
    e.input().PushPointerMove(p + glm::vec2(0, 12));
    // The last step is 20 - 12 = 8 px and so is the whole way since the drag began, so here the
    // jerk and not the distance causes the refusal.
    e.input().PushPointerMove(p + glm::vec2(0, 20));
    e.input().PushPointerUp(p + glm::vec2(0, 20));
    e.Tick(kFrame);
    EXPECT_TRUE(clicks.empty());

    // A wobble below the drag threshold is still a click.
    Frames(30);
    e.input().PushPointerDown(p);
    // The offset (3, 3) is about 4.2 px long, too short to start a drag.
    e.input().PushPointerMove(p + glm::vec2(3, 3));
    e.input().PushPointerUp(p + glm::vec2(3, 3));
    e.Tick(kFrame);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
}

TEST_F(AnimatedButtonTest, LongPressRepeatsWhileHeldAndTheReleaseIsNoClick) {
    AnimatedButton* b = MakeButton("plus", {0, 0});
    b->longClickable = true;
    e.input().PushPointerDown(At({0, 0}));
    // The press is handled in the next tick, so its time is one frame later than now.
    const double pressedAt = e.unscaledTime() + kFrame;
    Frames(60);  // held one second
    e.input().PushPointerUp(At({0, 0}));
    e.Tick(kFrame);
    // The first call comes at 0.5 s, and the other 0.5 s holds about six steps of 0.08 s; five is
    // a loose lower bound that allows for frame rounding.
    ASSERT_GE(longs.size(), 5u);
    EXPECT_NEAR(longs[0] - pressedAt, 0.5, 2 * kFrame);
    for (size_t i = 1; i < longs.size(); ++i) EXPECT_NEAR(longs[i] - longs[i - 1], 0.08, 1.5 * kFrame);
    // The release is handled 60 frames after the press, so a later call would mean that the repeat
    // outlived it.
    EXPECT_LE(longs.back() - pressedAt, 1.0 + kFrame);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b->isLongClick);
    // The next ordinary tap clicks again.
    Frames(30);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"plus"}));
}

TEST_F(AnimatedButtonTest, ANonInteractableButtonNeitherAnimatesNorClicksButReportsPresses) {
    AnimatedButton* b = MakeButton("off", {0, 0});
    b->colorTint = true;
    b->SetInteractable(false);
    int downs = 0, ups = 0;
    b->OnPointDown.Add([&] { ++downs; });
    b->OnPointUp.Add([&] { ++ups; });
    e.input().PushPointerDown(At({0, 0}));
    // Three frames are 0.05 s, within the 1/15 s an enabled button takes to shrink, so an
    // animation would already show as a scale below 1.
    Frames(3);
    EXPECT_EQ(b->transform().localScale(), glm::vec3(1.0f));
    e.input().PushPointerUp(At({0, 0}));
    Frames(3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(b->GetComponent<engine::Image>()->color(), b->disableColor);
}

TEST_F(AnimatedButtonTest, PressShrinksThenSpringsBackPastItsSizeWithTintAndPicture) {
    auto tex = engine::Texture::Solid("t", 4, 4, engine::Rgba8{255, 255, 255, 255});
    auto normal = engine::Sprite::Whole("normal", tex), pressed = engine::Sprite::Whole("pressed", tex);
    AnimatedButton* b = MakeButton("b", {0, 0}, true);
    b->GetComponent<engine::Image>()->SetSprite(normal);
    b->colorTint = true;
    b->spriteSwap = true;
    b->clickSprite = pressed;
    // Activated only now, with the normal picture already on the image; that picture is expected
    // back after the release.
    b->gameObject().SetActive(true);
    engine::Image* img = b->GetComponent<engine::Image>();

    e.input().PushPointerDown(At({0, 0}));
    Frames(6);  // 0.1 s: the 1/15 s shrink is over
    EXPECT_NEAR(b->transform().localScale().x, 0.9f, 1e-4);
    EXPECT_EQ(img->color(), b->pressColor);
    EXPECT_EQ(img->sprite(), pressed);
    e.input().PushPointerUp(At({0, 0}));
    float peak = 0;
    // The overshoot is brief, so the scale is sampled after each tick: it climbs from 0.9 to a
    // peak between 1.1 and 1.12 and is back at 1 within 20 frames (0.33 s).
    for (int i = 0; i < 20; ++i) {
        e.Tick(kFrame);
        peak = std::max(peak, b->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_LE(peak, 1.12f + 1e-4f);
    EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-5);
    EXPECT_EQ(img->color(), b->normalColor);
    EXPECT_EQ(img->sprite(), normal);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(AnimatedButtonTest, SilentTypeLoadingMaskAndForwardedScroll) {
    AnimatedButton* b = MakeButton("b", {0, 0});
    b->btnType = BtnType::None;
    auto* mask = engine::GameObject::Create("mask");
    mask->SetActive(false);
    b->clickLoading = true;
    b->loadingMask = mask;
    b->ShowLoadingMask();
    EXPECT_TRUE(b->isShowLoadingMask());
    Tap(At({0, 0}));
    EXPECT_TRUE(clicks.empty());
    b->CloseLoadingMask();
    // This tap follows the refused one without a wait, so a tap refused by the mask must not start
    // the click block.
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(sounds.empty());

    // The event carries no position; it acts where the last tap left the pointer, over the button.
    e.input().PushScroll(1.0f);
    e.Tick(kFrame);
    EXPECT_EQ(scroll->seen, (std::vector<std::string>{"scroll"}));
    EXPECT_EQ(e.ui().events().selectedGameObject(), &b->gameObject());
}

TEST(AnimatedButtonBlock, ABlockNeverOutlivesTheEngineThatRunsIt) {
    {
        engine::Engine first;
        engine::Screen::SetSize(1080, 1920);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("b", &canvas->transform());
        go->AddComponent<engine::Image>()->rectTransform().Place({0.5f, 0.5f}, {200, 200});
        go->AddComponent<AnimatedButton>();
        first.input().PushPointerDown({540, 960});
        first.input().PushPointerUp({540, 960});
        first.Tick(kFrame);
        // The block still has most of its 0.3 s to run when the engine is destroyed at the end of
        // this scope, and no further tick of that engine can end it.
        EXPECT_TRUE(AnimatedButton::_blockInput());
    }
    engine::Engine second;
    EXPECT_FALSE(AnimatedButton::_blockInput());
}
