/*
 * Checks countdowns that are identified by key and announce whole seconds to listeners. A
 * hand-driven clock supplies real time, and nothing is announced for a passing second until the
 * engine is ticked, so tests move the clock and then run a frame. They cover joining and leaving,
 * refreshing, the countdown to the end of the server's day, and restarting a key from inside its
 * own last announcement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/base/CountDownCenter.h"
#include "game/base/TimeKit.h"

using game::CallBack;
using game::CountDownCenter;

namespace {

// `e` is built from `clock` and `center` needs a live engine, so the three members must stay in
// this order.
class CountDownCenterTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine e{{clock, nullptr}};
    CountDownCenter* center = engine::GameObject::Create("countdowns")->AddComponent<CountDownCenter>();

    // One frame after `seconds` of real time (the game may be paused meanwhile).
    void Advance(double seconds) {
        clock->Advance(seconds);
        // A zero frame time leaves game time still, so only the clock can move a countdown on.
        e.Tick(0.0f);
    }
};

}  // namespace

TEST_F(CountDownCenterTest, AnnouncesEachSecondOnceThenEnds) {
    std::vector<int> heard;
    center->StartCountDown(3, "k", CallBack<int>([&](int s) { heard.push_back(s); }));
    e.Tick(0.0f);
    e.Tick(0.0f);  // same second: nothing new
    for (int i = 0; i < 3; ++i) Advance(1.0);
    EXPECT_EQ(heard, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(center->IsRunning("k"));
    Advance(1.0);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(CountDownCenterTest, AJoiningListenerHearsTheLastValueAtOnce) {
    std::vector<int> first, second;
    CallBack<int> a([&](int s) { first.push_back(s); });
    CallBack<int> b([&](int s) { second.push_back(s); });
    center->JoinCountDown(10, "k", a);
    e.Tick(0.0f);
    Advance(2.0);
    center->JoinCountDown(99, "k", b);  // already running: the length is ignored
    center->JoinCountDown(99, "k", b);  // already listening: ignored
    // Two seconds passed in one frame, so 9 is skipped. The second listener gets 8 on joining,
    // without a tick.
    EXPECT_EQ(first, (std::vector<int>{10, 8}));
    EXPECT_EQ(second, (std::vector<int>{8}));
    center->ExitCountDown("k", a);
    EXPECT_TRUE(center->IsRunning("k"));
    // A countdown ends when its last listener leaves, not before.
    center->ExitCountDown("k", b);
    EXPECT_FALSE(center->IsRunning("k"));
}

TEST_F(CountDownCenterTest, ForceRefreshAnnouncesAgain) {
    std::vector<int> heard;
    center->StartCountDown(5, "k", CallBack<int>([&](int s) { heard.push_back(s); }));
    e.Tick(0.0f);
    center->ForceRefresh("k");
    // The repeated 5 arrives inside ForceRefresh itself, since no frame runs after it.
    EXPECT_EQ(heard, (std::vector<int>{5, 5}));
}

TEST_F(CountDownCenterTest, DayCountDownRunsToTheEndOfTheServerDay) {
    // A day has 86400 seconds, so this time is 86390 seconds into its day and leaves 10.
    game::TimeKit::SetupServerTimeGetter([] { return int64_t{86400 * 10 + 86390}; });
    std::vector<int> heard;
    CallBack<int> listener([&](int s) { heard.push_back(s); });
    center->JoinOnDayCountDown(listener);
    e.Tick(0.0f);
    EXPECT_EQ(heard, std::vector<int>{10});
    center->ExitOnDayCountDown(listener);
    // Unlike an ordinary countdown, the day's one goes on with no listeners left.
    EXPECT_TRUE(center->IsRunning(CountDownCenter::onDayCountDownKey));
    // The getter is static state, so it is cleared for the tests that follow.
    game::TimeKit::SetupServerTimeGetter({});
}

TEST_F(CountDownCenterTest, RestartingFromTheLastSecondKeepsTheNewCountDown) {
    std::vector<int> heard;
    CallBack<int> again;
    CallBack<int> first([&](int s) {
        heard.push_back(s);
        // `again` is captured by reference because it is assigned only further down. Ending the
        // old countdown must not remove the new one just stored under the same key.
        if (s == 0) center->StartCountDown(2, "k", again);
    });
    again = CallBack<int>([&](int s) { heard.push_back(100 + s); });
    center->StartCountDown(1, "k", first);
    e.Tick(0.0f);
    Advance(1.0);
    EXPECT_TRUE(center->IsRunning("k"));
    Advance(0.0);
    Advance(2.0);
    // The old countdown gives 1 and 0. The new one adds 100 to each value: 102 in the zero-length
    // frame, then 100 after a two-second jump that skips 101.
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 102, 100}));
}

TEST(CountDownCenter, DefaultCenterIsTheLastCreated) {
    engine::Engine e;
    auto* a = engine::GameObject::Create("a")->AddComponent<CountDownCenter>();
    auto* b = engine::GameObject::Create("b")->AddComponent<CountDownCenter>();
    EXPECT_EQ(CountDownCenter::DefaultCenter(), b);
    engine::Destroy(&b->gameObject());
    // Destroying the default center does not fall back to the older one, though that still exists.
    EXPECT_EQ(CountDownCenter::DefaultCenter(), nullptr);
    (void)a;
}
