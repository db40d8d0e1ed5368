/*
 * Drives tweens and sequences with fixed engine ticks and compares the animated values with
 * positions worked out by hand. The Tweens fixture gives each test its own engine, target object
 * and float; a test builds an animation, advances it with Frames and reads the transform or the
 * value. Some tests follow the timeline through loops, delays, inserts, joins and nesting, others
 * how an animation ends: by completing, by Kill or with its target. Where easing is linear, a
 * share of the duration is the same share of the distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Member order matters: the engine is built before Create runs, and tr refers into go, so a test
// that destroys go must not touch tr afterwards.
struct Tweens : testing::Test {
    Engine engine;
    GameObject* go = GameObject::Create("target");
    Transform& tr = go->transform();
    float value = 0.0f;

    // Animates value through a getter and setter bound to the fixture, so the start is what value
    // holds when the tween begins.
    Tween Value(float end, double seconds) {
        return tween::To<float>(*go, [this] { return value; }, [this](const float& v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // The default step of 0.25 is exact in binary, so four frames add up to exactly one second and
    // tests can land on tween ends.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};

}  // namespace

TEST(EaseCurves, EndsAndKnownMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    const float pi = 3.14159265f;
    // At half time InCubic gives 0.5^3 = 0.125, OutQuad 1 - 0.5^2 = 0.75 and OutCirc sqrt(1 -
    // 0.5^2).
    for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::InCubic, 0.125f},
                          Case{Ease::OutCirc, std::sqrt(0.75f)}, Case{Ease::InSine, 1.0f - std::cos(pi / 4)},
                          Case{Ease::OutSine, std::sin(pi / 4)}, Case{Ease::InOutSine, 0.5f},
                          Case{Ease::OutQuad, 0.75f}, Case{Ease::InQuad, 0.25f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
    }
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    EXPECT_NEAR(EaseValue(Ease::OutBack, 1.0f), 1.0f, 1e-5f);
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndCompletionRunsOnce) {
    int completed = 0, killed = 0;
    Tween t = tween::To<float>(*go, [this] { return value; }, [this](const float& v) { value = v; }, 10.0f, 1.0)
                  .OnComplete([&] { ++completed; })
                  .OnKill([&] { ++killed; });
    Frames(1);
    // OutQuad at a quarter is 1 - 0.75^2 = 0.4375, so value is 4.375.
    EXPECT_NEAR(value, 10.0f * EaseValue(Ease::OutQuad, 0.25f), 1e-4f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    // Extra frames after the end would raise the counters if either callback ran again; OnKill
    // runs on normal completion too.
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
}

TEST_F(Tweens, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float at1_5, atEnd;
    };
    for (const Case& c : {Case{LoopType::Restart, 2, 0.5f, 1.0f}, Case{LoopType::Yoyo, 2, 0.5f, 0.0f},
                          Case{LoopType::Incremental, 3, 1.5f, 3.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case reads its start from value, so the previous result has to be cleared.
        value = 0.0f;
        Tween t = Value(1.0f, 1.0).SetLoops(c.loops, c.type);
        // Half way through the second loop: Restart and Yoyo both stand at 0.5, while Incremental
        // has added one full step for 1.5.
        Frames(6);  // 1.5 s
        EXPECT_NEAR(value, c.at1_5, 1e-4f);
        Frames(8);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweens, EndlessLoopsRunUntilKilled) {
    Tween t = Value(1.0f, 0.5).SetLoops(-1, LoopType::Yoyo);
    // 10.25 / 0.5 = 20.5 loops; loop 20, counted from 0, runs forward, so value is half way up.
    Frames(41);  // 10.25 s
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    t.Kill();
    Frames(1);
    // Kill leaves the value where it stood instead of finishing or rewinding.
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(Tweens, OnlyTweensThatEndByThemselvesCountAsEnding) {
    Tween endless = Value(1.0f, 0.5).SetLoops(-1, LoopType::Yoyo);
    Tween once = tween::MoveX(tr, 2.0f, 0.5);
    Sequence looping = tween::MakeSequence();
    looping.Append(tween::MoveY(tr, 1.0f, 0.25)).SetLoops(-1);
    Frames(1);
    EXPECT_EQ(engine.tweens().activeCount(), 3u);
    // Only the plain move counts; endless loops are left out, both as a tween and as a sequence.
    EXPECT_EQ(engine.tweens().endingCount(), 1u);
    Frames(4);  // past the half second
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(engine.tweens().activeCount(), 2u);
    EXPECT_EQ(engine.tweens().endingCount(), 0u);
}

TEST_F(Tweens, SequenceInsertStartsAtItsTimeAndAppendFollowsTheEnd) {
    Sequence s = tween::MakeSequence();
    // Runs y over 0 to 1 s, the insert over 1 to 1.5 s and the last move over 1.5 to 2.5 s,
    // because Append places it after the inserted end.
    s.Append(tween::MoveY(tr, 1.0f, 1.0).SetEase(Ease::Linear))
        .Insert(1.0, tween::MoveX(tr, 1.0f, 0.5).SetEase(Ease::Linear))
        .Append(tween::MoveX(tr, -1.0f, 1.0).SetEase(Ease::Linear));
    EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
    Frames(3);  // 0.75 s
    EXPECT_NEAR(tr.position().y, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(tr.position().x, 0.0f);
    Frames(2);  // 1.25 s: the inserted move is half way
    EXPECT_NEAR(tr.position().x, 0.5f, 1e-4f);
    Frames(4);  // 2.25 s: the appended move started from where the inserted one ended
    EXPECT_NEAR(tr.position().x, 1.0f - 2.0f * 0.75f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(tr.position().x, -1.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, JoinRunsTogetherWithThePreviousTween) {
    Sequence s = tween::MakeSequence();
    s.Append(tween::MoveY(tr, 1.0f, 1.0).SetEase(Ease::Linear))
        .Append(tween::Scale(tr, 2.0f, 1.0).SetEase(Ease::Linear))
        .Join(tween::MoveX(tr, 1.0f, 1.0).SetEase(Ease::Linear));
    // Join shares the start of the scale, at 1 s, so it adds nothing to the length.
    EXPECT_DOUBLE_EQ(s.Duration(), 2.0);
    Frames(4);
    EXPECT_FLOAT_EQ(tr.position().x, 0.0f);
    Frames(2);
    EXPECT_NEAR(tr.localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(tr.position().x, 0.5f, 1e-4f);
}

TEST_F(Tweens, SequenceInsideASequencePlaysOnItsTimeline) {
    Sequence inner = tween::MakeSequence();
    inner.Append(tween::LocalMoveX(tr, 1.0f, 0.5).SetEase(Ease::Linear))
        .Append(tween::LocalMoveX(tr, 0.0f, 0.5).SetEase(Ease::Linear));
    Sequence outer = tween::MakeSequence();
    outer.AppendInterval(0.5).Append(inner).SetLoops(2);
    inner.AppendInterval(5.0).Append(outer);  // frozen once nested: ignored
    // One loop of 0.5 s pause plus 1 s of inner; the repeat is not counted.
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.5);
    EXPECT_DOUBLE_EQ(inner.Duration(), 1.0);
    Frames(3);  // 0.75 s: inner is half way through its first move
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    Frames(2);  // 1.25 s: on the way back
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    Frames(4);  // 2.25 s: second loop, half way out again
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(tr.localPosition().x, 0.0f, 1e-4f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Tweens, SequenceIntervalsCallbacksAndYoyoLoops) {
    std::vector<double> calls;
    Sequence s = tween::MakeSequence();
    s.AppendInterval(0.5)
        .Append(tween::LocalMoveY(tr, 1.0f, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back(engine.time()); })
        .InsertCallback(0.25, [&] { calls.push_back(engine.time()); })
        .SetLoops(2, LoopType::Yoyo);
    Frames(2);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 0.0f);  // still in the interval
    Frames(2);
    EXPECT_NEAR(tr.localPosition().y, 1.0f, 1e-4f);
    Frames(1);  // on the way back
    EXPECT_NEAR(tr.localPosition().y, 0.5f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(tr.localPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
    ASSERT_EQ(calls.size(), 2u);  // forward only
    // InsertCallback was added last but fires first, since the order follows the timeline.
    EXPECT_NEAR(calls[0], 0.25, 1e-4);
    EXPECT_NEAR(calls[1], 1.0, 1e-4);
}

TEST_F(Tweens, RestartLoopsRewindTheSequence) {
    std::vector<float> atLoopEnd;
    Sequence s = tween::MakeSequence();
    s.AppendInterval(0.5)
        .Append(tween::LocalMoveX(tr, 1.0f, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { atLoopEnd.push_back(tr.localPosition().x); })
        .SetLoops(-1);
    Frames(3);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    Frames(2);  // 1.25 s: the first loop ended at 1, the second is back at the start in its pause
    // The callback sees the exact end value, so the sequence finishes the move before it calls
    // back and rewinds.
    EXPECT_EQ(atLoopEnd, std::vector<float>{1.0f});
    EXPECT_NEAR(tr.localPosition().x, 0.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    Frames(2);
    EXPECT_EQ(atLoopEnd.size(), 2u);
}

TEST_F(Tweens, TweenOfADestroyedObjectStopsWithoutCallbacks) {
    bool completed = false, killed = false;
    Tween t = tween::Scale(tr, 0.1f, 1.0).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Sequence s = tween::MakeSequence();
    s.Append(tween::MoveX(tr, 3.0f, 1.0)).OnComplete([&] { completed = true; });
    Frames(1);
    // Both handles turn inactive at once, before another tick. The sequence has no SetTarget call,
    // so it is the tween inside that ties it to go.
    Destroy(go);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    Frames(8);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(Tweens, CallbackOnlySequenceBoundWithSetTargetDiesWithIt) {
    bool ran = false;
    Sequence s = tween::MakeSequence();
    // With no tween inside, SetTarget is the one link to go; without it the callback would fire at
    // 0.5 s.
    s.AppendInterval(0.5).AppendCallback([&] { ran = true; }).SetTarget(*go).SetUpdate(true);
    Frames(1);
    Destroy(go);
    Frames(4);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, KillByTargetWithAndWithoutCompleting) {
    GameObject* other = GameObject::Create("other");
    bool done = false;
    Value(5.0f, 1.0).OnComplete([&] { done = true; });
    Sequence s = tween::MakeSequence();
    s.Append(tween::Scale(tr, 2.0f, 1.0));
    Tween kept = tween::Scale(other->transform(), 2.0f, 1.0);
    Frames(1);
    // Counts the float tween and the sequence, not the scale inside it; true jumps both to their
    // ends and runs OnComplete.
    EXPECT_EQ(tween::Kill(*go, true), 2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(tween::Kill(*other), 1);
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();  // stale handle: nothing happens
}

TEST_F(Tweens, KillingASequenceFromItsOwnCallbackIsSafe) {
    Sequence s = tween::MakeSequence();
    int after = 0;
    // The callback at 0.5 s kills the sequence while it is being updated, so the appended value
    // tween must not start.
    s.Append(tween::MoveX(tr, 1.0f, 0.5)).AppendCallback([&] { s.Kill(); }).Append(Value(1.0f, 0.5)).OnComplete([&] {
        ++after;
    });
    Frames(6);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(Tweens, UnscaledTweensRunAtTimeScaleZero) {
    engine.SetTimeScale(0.0f);
    float unscaled = 0.0f;
    Tween a = Value(1.0f, 1.0);
    // SetUpdate(true) makes this one ignore the time scale, so it alone reaches 0.5.
    Tween b = tween::Float(*go, 0.0f, 1.0f, 1.0, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(Tweens, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    Value(10.0f, 1.0).SetDelay(0.5);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay
    Frames(3);     // half way through the tween
    // The start is 6, and half way to 10 is 8; a start read at creation would give 5.
    EXPECT_NEAR(value, 8.0f, 1e-4f);
}

TEST_F(Tweens, RelativeEndIsAnOffsetFromTheStart) {
    tr.SetLocalPosition({0.0f, 5.0f, 0.0f});
    tween::LocalMoveY(tr, 300.0f, 1.0).SetRelative();
    Frames(4);
    EXPECT_NEAR(tr.localPosition().y, 305.0f, 1e-3f);
}

TEST_F(Tweens, ShakeMovesAndReturnsJumpHopsPathKeepsConstantSpeed) {
    tr.SetLocalScale(glm::vec3(1.0f));
    tween::ShakeScale(tr, 1.0, glm::vec3(1.0f));
    Frames(2);
    EXPECT_GT(glm::length(tr.localScale() - glm::vec3(1.0f)), 1e-3f);
    // The shake has to die out at the scale it started from.
    Frames(2);
    EXPECT_NEAR(glm::length(tr.localScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);

    GameObject* hopper = GameObject::Create("hopper");
    tween::Jump(hopper->transform(), {2.0f, 0.0f, 0.0f}, 1.0f, 1, 1.0).SetEase(Ease::Linear);
    GameObject* walker = GameObject::Create("walker");
    // The legs are 1 and 2 units long, 3 in all. Half time is 1.5 units, which is 0.5 past the
    // first corner; equal time per leg would leave y at 0.
    tween::Path(walker->transform(), {{1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}}, 1.0).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(hopper->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hopper->transform().position().y, 1.0f, 1e-4f);  // top of the hop
    EXPECT_NEAR(walker->transform().position().x, 1.0f, 1e-4f);  // 1.5 of 3 units along
    EXPECT_NEAR(walker->transform().position().y, 0.5f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(glm::length(hopper->transform().position() - glm::vec3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(walker->transform().position() - glm::vec3(1.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(Tweens, RotationBeyond360TurnsTheLongWayAndIncrementalLoopsContinue) {
    // A full turn ends where it starts, so the shortest way would not move at all; FastBeyond360
    // keeps the angle as given.
    tween::LocalRotate(tr, {0.0f, 0.0f, -360.0f}, 1.0, tween::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    auto near = [](const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
    Frames(1);
    EXPECT_TRUE(near(tr.localRotation(), QuatFromEuler({0.0f, 0.0f, -90.0f})));
    Frames(2);
    EXPECT_TRUE(near(tr.localRotation(), QuatFromEuler({0.0f, 0.0f, -270.0f})));
    Frames(3);  // 1.5 s: second turn half way
    // One and a half turns make -540 degrees, which equals -180.
    EXPECT_TRUE(near(tr.localRotation(), QuatFromEuler({0.0f, 0.0f, -180.0f})));
}

TEST_F(Tweens, AwaitingATweenTellsCompletedFromKilled) {
    Tween done = Value(1.0f, 0.5);
    Tween stopped = tween::Scale(tr, 2.0f, 5.0);
    Task<bool> a = done.AwaitCompletion();
    Task<bool> b = stopped.AwaitCompletion();
    // Enough for done, which takes 0.5 s, but not for the 5 s tween.
    Frames(3);
    ASSERT_TRUE(a.IsDone());
    EXPECT_TRUE(a.Result());
    EXPECT_FALSE(b.IsDone());
    stopped.Kill();
    Frames(1);
    ASSERT_TRUE(b.IsDone());
    EXPECT_FALSE(b.Result());
}
