/*
 * One part checks a target icon that counts down as removals are broadcast, the other the entrance
 * motion of the targets panel. Icons hear of removals through the shared EventManager, which the
 * fixture resets around each test so that listeners do not carry over. Animations move only with
 * the engine's ticks, so the tests step by Advance and sample between steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/level/Target.h"
#include "game/level/TargetsManager.h"

namespace game {
namespace {

class TargetTest : public testing::Test {
protected:
    TargetTest() { EventManager::ResetInstance(); }
    // The destructor body runs before the engine member is destroyed, so the listeners are dropped
    // while the engine still exists.
    ~TargetTest() override { EventManager::ResetInstance(); }

    Target* MakeIcon() {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->AddComponent<engine::RectTransform>();
        auto* target = object->AddComponent<Target>();
        auto part = [&](const char* name) { return engine::GameObject::Create(name, &object->transform()); };
        target->curNumText = part("Num")->AddComponent<engine::Text>();
        target->iconImg = part("Icon")->AddComponent<engine::Image>();
        target->bgImg = part("Bg")->AddComponent<engine::Image>();
        engine::GameObject* finish = part("Finish");
        target->finishImg = finish->AddComponent<engine::Image>();
        finish->SetActive(false);
        return target;
    }
    // Time is rounded to whole ticks of 0.02 s, halves upwards: 0.05 / 0.02 = 2.5 gives 3 ticks,
    // or 0.06 s.
    void Advance(double seconds) {
        for (long n = std::lround(seconds / 0.02); n > 0; --n) engine.Tick(0.02f);
    }
    void Removed(DrinkType kind) { EventManager::Instance().BroadCast(EventEnum::OnRemoveSomeType, kind); }

    engine::Engine engine;
};

TEST_F(TargetTest, CountsDownItsKindThenShowsTheFinishedLook) {
    Target* icon = MakeIcon();
    icon->Init(DrinkType::Gigi, 2);
    EXPECT_EQ(icon->curNumText->text(), "2");
    Removed(DrinkType::Melon);
    EXPECT_EQ(icon->curNum(), 2);
    Removed(DrinkType::Gigi);
    // The text is read before any tick, so the count must change within the broadcast; only the
    // pulse needs time.
    EXPECT_EQ(icon->curNumText->text(), "1");
    Advance(0.05);
    EXPECT_GT(icon->transform().localScale().x, 1.1f);  // the pulse
    Advance(0.2);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
    EXPECT_FALSE(icon->finishImg->gameObject().activeSelf());
    Removed(DrinkType::Gigi);
    Advance(0.25);
    EXPECT_TRUE(icon->finishImg->gameObject().activeSelf());
    EXPECT_FALSE(icon->curNumText->gameObject().activeSelf());
    EXPECT_NEAR(icon->bgImg->color().x, 112.0f / 255.0f, 1e-5);
    EXPECT_NEAR(icon->iconImg->color().w, 130.0f / 255.0f, 1e-5);
}

TEST_F(TargetTest, DestroyedIconHearsNothing) {
    Target* icon = MakeIcon();
    icon->Init(DrinkType::Udon, 1);
    icon->DestroyThis();
    // These ticks let the destruction take place before the event is sent.
    Advance(0.05);
    Removed(DrinkType::Udon);  // must not reach the freed icon
    SUCCEED();
}

TEST_F(TargetTest, RoundEntrancesDropIntoPlace) {
    struct Case {
        int round;
        float lowest;  // the panel's lowest y on the way, relative to its resting place
        float peakScale;
    };
    // Round 0 starts at rest, dips 480 below it and swells to 1.2. Round 1 starts 480 above, at
    // 580, and comes down to 100 without passing it or growing.
    for (const Case& c : {Case{0, -480.0f, 1.2f}, Case{1, 0.0f, 1.0f}}) {
        engine::GameObject* object = engine::GameObject::Create("Targets");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({10.0f, 100.0f});
        auto* panel = object->AddComponent<TargetsManager>();
        panel->AllTargetLoaded(c.round);
        EXPECT_EQ(rect->anchoredPosition().y, c.round == 0 ? 100.0f : 580.0f);
        float lowest = 1e9f, peak = 0.0f;
        // 60 single ticks cover 1.2 s. Sampling after each one catches the lowest point and the
        // largest scale, which a single look at the end would miss.
        for (int i = 0; i < 60; ++i) {
            Advance(0.02);
            lowest = std::min(lowest, rect->anchoredPosition().y - 100.0f);
            peak = std::max(peak, object->transform().localScale().x);
        }
        EXPECT_NEAR(lowest, c.lowest, 1.0f) << c.round;
        EXPECT_NEAR(peak, c.peakScale, 0.01f) << c.round;
        EXPECT_NEAR(rect->anchoredPosition().y, 100.0f, 0.01f) << c.round;
        EXPECT_NEAR(object->transform().localScale().x, 1.0f, 0.01f);
        EXPECT_FALSE(panel->firstRoundSequence);
        EXPECT_FALSE(panel->otherRoundSequence);
        engine::Destroy(object);
        Advance(0.02);
    }
}

}  // namespace
}  // namespace game
