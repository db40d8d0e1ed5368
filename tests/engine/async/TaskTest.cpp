/*
 * Tests coroutine tasks that start running at once, suspend on waits, and are resumed by the
 * engine's Tick. Tests start a task, step frames, then read IsDone and Result, where a failure or
 * cancellation is rethrown. Delays count scaled game time, real delays follow a clock the test
 * advances by hand. A task lives as long as its Task object unless it is forgotten, which hands it
 * to the engine's scheduler until it ends, its bound object dies or the engine shuts down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Tasks : testing::Test {
    // Declared before the engine because members are built in order and the engine's constructor
    // takes this clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{EngineClocks{clock, nullptr}};

    // Advances game time only; the manual clock stands still unless a test moves it.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};

// Sets a flag when destroyed, to observe a coroutine frame being torn down.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// Keeps a reference to the log, so the vector must outlive the task.
Task<> Steps(std::vector<std::string>& log) {
    log.push_back("before");
    co_await NextFrame();
    log.push_back("after");
}

Task<int> ValueAfter(double seconds, int value) {
    co_await Delay(seconds);
    co_return value;
}

// Declared as giving an int but always ends by throwing; the co_await puts the failure after a
// suspension.
Task<int> FailAfter(double seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("boom");
}

// Sets the flag only if the wait ends normally. A wait that throws or is cancelled leaves it
// false, and the exception stays in the task.
Task<> Mark(Wait wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

// Collects log lines of level error and above for as long as the object lives. The list is
// declared before the capture, so it is ready before the first line can arrive and is destroyed
// after it.
struct ErrorLines {
    std::vector<std::string> lines;
    log::Capture capture{[this](spdlog::level::level_enum level, const std::string& text) {
        if (level >= spdlog::level::err) lines.push_back(text);
    }};
};

}  // namespace

TEST_F(Tasks, EagerTaskRunsToItsFirstSuspensionBeforeTheCallerContinues) {
    std::vector<std::string> log;
    Task<> t = Steps(log);
    log.push_back("caller");
    // "before" precedes "caller": the body has already run up to its first co_await when Steps
    // returns.
    EXPECT_EQ(log, (std::vector<std::string>{"before", "caller"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "caller", "after"}));
    EXPECT_TRUE(t.IsDone());
}

TEST_F(Tasks, AwaitYieldsTheValueAndRethrowsTheFailure) {
    auto outer = []() -> Task<std::string> {
        int v = co_await ValueAfter(0.1, 7);
        try {
            co_await FailAfter(0.1);
        } catch (const std::runtime_error& e) {
            co_return std::to_string(v) + e.what();
        }
        co_return "no failure";
    };
    Task<std::string> t = outer();
    // The two 0.1 s delays run one after the other, so three frames leave one to spare.
    Frames(3);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), "7boom");
}

TEST_F(Tasks, AwaitingAFinishedTaskContinuesAtOnce) {
    Task<int> finished = []() -> Task<int> { co_return 3; }();
    ASSERT_TRUE(finished.IsDone());
    // No suspension takes place when the inner task is finished, so the outer one is done on
    // return, with no Tick.
    auto outer = [](Task<int>& inner) -> Task<int> { co_return co_await inner + 1; };
    Task<int> t = outer(finished);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 4);
}

// A task started during a frame's updates must not be resumed by the same frame.
struct StartsWaits : Component {
    // Holds the tasks for the component's lifetime; a Task destroyed while pending would stop its
    // wait.
    std::vector<Task<>> tasks;
    bool delayDone = false, frameDone = false;
    void Start() override {
        tasks.push_back(Mark(Delay(0), delayDone));
        tasks.push_back(Mark(NextFrame(), frameDone));
    }
};

TEST_F(Tasks, WaitsBegunInsideAFrameResumeOnTheNextFrame) {
    auto* c = GameObject::Create("g")->AddComponent<StartsWaits>();
    // Start runs inside this frame, so even a delay of 0 has to wait for the next one.
    Frames(1);
    EXPECT_FALSE(c->delayDone);
    EXPECT_FALSE(c->frameDone);
    Frames(1);
    EXPECT_TRUE(c->delayDone);
    EXPECT_TRUE(c->frameDone);
}

TEST_F(Tasks, DelayFollowsTimeScaleAndRealDelayFollowsTheRealClock) {
    engine.SetTimeScale(0.5f);
    bool game = false, real = false;
    Task<> g = Mark(Delay(1.0), game);
    Task<> r = Mark(RealDelay(1.0), real);
    for (int i = 0; i < 7; ++i) {
        clock->Advance(0.1);
        engine.Tick(0.25f);  // 0.125 s of game time per frame
    }
    EXPECT_FALSE(game);  // 0.875 s of game time
    EXPECT_FALSE(real);  // 0.7 s of real time
    // Ten frames in all bring game time to 1.25 s, past the 1.0 awaited.
    for (int i = 0; i < 3; ++i) {
        clock->Advance(0.1);
        engine.Tick(0.25f);
    }
    EXPECT_TRUE(game);
    EXPECT_TRUE(real);
}

TEST_F(Tasks, DelayStallsAtTimeScaleZeroWhileRealDelayGoesOn) {
    // At scale zero frames still run but game time does not grow, so no number of Ticks completes
    // the game delay.
    engine.SetTimeScale(0.0f);
    bool game = false, real = false;
    Task<> g = Mark(Delay(0.5), game);
    Task<> r = Mark(RealDelay(0.5), real);
    for (int i = 0; i < 10; ++i) {
        clock->Advance(0.1);
        engine.Tick(0.1f);
    }
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

TEST_F(Tasks, WaitUntilIsCheckedAtOnceThenOncePerFrame) {
    int calls = 0;
    bool open = false;
    bool done = false;
    Task<> t = Mark(WaitUntil([&] {
                        ++calls;
                        return open;
                    }),
                    done);
    EXPECT_EQ(calls, 1);
    Frames(2);
    // One check at the call plus one in each of two frames makes 3.
    EXPECT_EQ(calls, 3);
    open = true;
    // Changing the flag resumes nothing by itself; the condition is next read in a Tick.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);

    bool immediate = false;
    Task<> u = Mark(WaitUntil([] { return true; }), immediate);
    EXPECT_TRUE(immediate);
}

TEST_F(Tasks, WaitUntilConditionFailureReachesTheAwaiter) {
    bool armed = false;
    // The same flag arms the throw and serves as Mark's completion flag. The check made at once
    // sees false and suspends, so the exception comes from the check inside the frame and has to
    // travel through the task.
    Task<> t = Mark(WaitUntil([&]() -> bool {
                        if (armed) throw std::runtime_error("bad condition");
                        return false;
                    }),
                    armed);
    armed = true;
    Frames(1);
    ASSERT_TRUE(t.IsDone());
    EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndKeepsTheOrderOfResults) {
    std::vector<Task<int>> parts;
    parts.push_back(ValueAfter(0.3, 1));
    parts.push_back(ValueAfter(0.1, 2));
    Task<std::vector<int>> all = WhenAll(std::move(parts));
    // At 0.2 s only the second part is finished. Its result still comes second in the list, by
    // position and not by time of completion.
    Frames(2);
    EXPECT_FALSE(all.IsDone());
    Frames(1);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(Tasks, WhenAllWithAFailureStillWaitsForTheRestThenRethrows) {
    bool slowDone = false;
    Task<> all = WhenAll(FailAfter(0.1), Mark(Delay(0.5), slowDone));
    // The failure has happened by now, but the whole task is held until the 0.5 s part ends.
    Frames(2);
    EXPECT_FALSE(all.IsDone());
    Frames(4);
    ASSERT_TRUE(all.IsDone());
    EXPECT_TRUE(slowDone);
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(Tasks, CancellingATokenEndsItsWaitsEarlyWithOperationCanceled) {
    CancellationSource source;
    auto waitLong = [](CancellationToken token) -> Task<> {
        co_await Delay(100.0, token);
    };
    Task<> delay = waitLong(source.token());
    bool never = false;
    Task<> frame = Mark(WaitUntil([] { return false; }, source.token()), never);
    Frames(2);
    EXPECT_FALSE(delay.IsDone());
    source.Cancel();
    // One frame is enough to end both waits, although the delay had nearly 100 s left and the
    // condition never turns true.
    Frames(1);
    ASSERT_TRUE(delay.IsDone());
    EXPECT_THROW(delay.Result(), OperationCanceled);
    ASSERT_TRUE(frame.IsDone());
    EXPECT_THROW(frame.Result(), OperationCanceled);

    // An already cancelled token ends the wait without suspending.
    Task<> late = waitLong(source.token());
    ASSERT_TRUE(late.IsDone());
    EXPECT_THROW(late.Result(), OperationCanceled);
}

TEST_F(Tasks, ForgottenTaskThatFailsIsLoggedAndTheFrameLoopGoesOn) {
    ErrorLines errors;
    // Nobody keeps the Task, so the scheduler owns it and the log is the one place its failure
    // shows.
    FailAfter(0.1).Forget();
    CancellationSource source;
    bool never = false;
    Spawn(Mark(Delay(0.1, source.token()), never));
    source.Cancel();
    // Both still count: neither has been resumed since the start, not even the cancelled one.
    EXPECT_EQ(engine.tasks().forgottenCount(), 2u);
    Frames(2);
    ASSERT_EQ(errors.lines.size(), 1u);  // the cancelled one ends quietly
    EXPECT_NE(errors.lines[0].find("boom"), std::string::npos);
    EXPECT_EQ(engine.tasks().forgottenCount(), 0u);
}

TEST_F(Tasks, ForgottenTaskThatFailsBeforeSuspendingIsLoggedAtOnce) {
    ErrorLines errors;
    []() -> Task<> {
        throw std::runtime_error("early");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would go
        // straight to the caller and no task would exist to be forgotten.
        co_return;
    }()
                .Forget();
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("early"), std::string::npos);
}

TEST_F(Tasks, DestroyingAPendingTaskStopsItAndFreesItsLocals) {
    bool destroyed = false, reached = false;
    auto body = [](bool& destroyed, bool& reached) -> Task<> {
        // Lives in the coroutine frame, so its destructor tells when that frame is torn down.
        Sentinel s{&destroyed};
        co_await Delay(1.0);
        reached = true;
    };
    {
        Task<> t = body(destroyed, reached);
        EXPECT_EQ(engine.tasks().pendingWaitCount(), 1u);
    }
    // Leaving the scope destroyed the pending Task, which freed its locals and withdrew its wait
    // from the scheduler.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(engine.tasks().pendingWaitCount(), 0u);
    // Two seconds of frames, well past the 1.0 s delay, to show the body is not resumed.
    Frames(20);
    EXPECT_FALSE(reached);
}

TEST_F(Tasks, TaskBoundToAnObjectStopsWhenTheObjectDiesEvenWithinTheSameFrame) {
    GameObject* target = GameObject::Create("target");
    bool reached = false;
    // The killer resumes first in the frame; the bound task is due in the same phase.
    auto killer = [](GameObject* g) -> Task<> {
        co_await NextFrame();
        Destroy(g);
    };
    // Started before the bound task so that its wait is first in line; swapping the two would let
    // the bound task finish before the object dies.
    killer(target).Forget();
    // Forget with an object ties the task's life to it; here the task is dropped although its own
    // wait is due in this very frame.
    Mark(NextFrame(), reached).Forget(*target);
    Frames(1);
    EXPECT_FALSE(reached);
    EXPECT_EQ(engine.tasks().forgottenCount(), 0u);
}

// The flag lives outside the inner scope, so it can be read after the engine is gone. The 10 s
// delay is far from over then, which leaves shutdown as the cause of the teardown.
TEST(TaskShutdown, EngineShutdownStopsForgottenTasks) {
    bool destroyed = false;
    {
        Engine engine;
        auto body = [](bool& destroyed) -> Task<> {
            Sentinel s{&destroyed};
            co_await Delay(10.0);
        };
        body(destroyed).Forget();
        engine.Tick(0.1f);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(Tasks, CompletionSourceResumesItsAwaitersWithTheResult) {
    CompletionSource<int> source;
    Task<int> a = source.task();
    Task<int> b = source.task();
    Frames(1);
    EXPECT_FALSE(a.IsDone());
    EXPECT_TRUE(source.TrySetResult(5));
    // The first result stands: a second attempt reports false, and the sum of 10 below shows that
    // both awaiters received 5.
    EXPECT_FALSE(source.TrySetResult(6));
    Frames(1);
    ASSERT_TRUE(a.IsDone() && b.IsDone());
    EXPECT_EQ(a.Result() + b.Result(), 10);
    // A task taken after the result is set is finished from the start.
    Task<int> late = source.task();
    ASSERT_TRUE(late.IsDone());

    CompletionSource<> cancelled;
    Task<> c = cancelled.task();
    cancelled.TrySetCanceled();
    Frames(1);
    ASSERT_TRUE(c.IsDone());
    EXPECT_THROW(c.Result(), OperationCanceled);
}

TEST_F(Tasks, CancellationCallbacksLinkedSourcesAndCancelAfter) {
    CancellationSource parent;
    // The child is cancelled when its parent is, though nothing calls Cancel on it directly.
    CancellationSource child = CancellationSource::Linked({parent.token()});
    int calls = 0;
    // The callback stays registered only while this object lives. The other one is dropped at the
    // end of its scope; had it remained, calls would read 101 and not 1.
    CancellationRegistration kept = child.token().Register([&] { ++calls; });
    {
        CancellationRegistration dropped = child.token().Register([&] { calls += 100; });
    }
    parent.Cancel();
    EXPECT_TRUE(child.IsCancellationRequested());
    EXPECT_EQ(calls, 1);

    CancellationSource timed;
    // The manual clock is not advanced here, so the time is counted from the frames: 0.2 s after
    // two is too early, 0.3 s after three is past 0.25.
    timed.CancelAfter(0.25);
    Frames(2);
    EXPECT_FALSE(timed.IsCancellationRequested());
    Frames(1);
    EXPECT_TRUE(timed.IsCancellationRequested());
}
