/*
 * Exercises the event bus through its public calls. The tests register callbacks that append a
 * short text to one shared vector, broadcast, and then compare the whole vector, so order, number
 * of calls and argument values are checked together. The fixture resets the bus before and after
 * each test and collects logged warnings, which tell an event that has no entry from one whose
 * entry is merely empty. That difference runs through the tests on removing, clearing and null
 * callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/EventManager.h"

using game::CallBack;
using game::CallBackWithReturn;
using game::EventEnum;
using game::EventManager;

namespace {

// A scoped enum does not convert to int, so it serves as a payload type of its own; the recorded
// text shows its value, 0 for A and 1 for B.
enum class Kind { A, B };
struct Cell {
    int row = 0;
    int col = 0;
};

// Does not own `calls`; the vector has to outlive both the listener and each callback bound to it.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnKind(Kind k) { calls->push_back(name + ":" + std::to_string(int(k))); }
    void OnInt(int v) { calls->push_back(name + ":int" + std::to_string(v)); }
    // Row and column are written without a separator, so Cell{2, 3} becomes "cell23"; keep both to
    // one digit or the text becomes ambiguous.
    void OnCell(const Cell& c) { calls->push_back(name + ":cell" + std::to_string(c.row) + std::to_string(c.col)); }
    void OnNone() { calls->push_back(name); }
    void OnConst(int v) const { calls->push_back(name + ":const" + std::to_string(v)); }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::ResetInstance();
        engine::log::Init();
    }
    // Runs before the fixture's members are destroyed, so the bus is reset while the listeners and
    // the vector that callbacks point to still exist.
    void TearDown() override { EventManager::ResetInstance(); }

    EventManager& bus() { return EventManager::Instance(); }

    // Declared before the capture that appends to it, so it is also destroyed after it.
    std::vector<std::string> warnings;
    engine::log::Capture capture{[this](spdlog::level::level_enum level, const std::string& text) {
        // Keeps the warn level alone; an empty `warnings` says nothing about errors or information
        // messages.
        if (level == spdlog::level::warn) warnings.push_back(text);
    }};
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
};

}  // namespace

TEST_F(EventManagerTest, DeliversOnlyToTheExactPayloadTypes) {
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnInt);
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::B);  // an enum is not an int
    bus().BroadCast(EventEnum::OnRemoveSomeType);
    bus().BroadCast(EventEnum::OnRemoveSomeType, 1, 2);
    EXPECT_TRUE(calls.empty());
    bus().BroadCast(EventEnum::OnRemoveSomeType, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:int3"}));

    bus().OnAddListener(EventEnum::OneRemoveProp, &b, &Listener::OnCell);  // const Cell& -> CallBack<Cell>
    bus().BroadCast(EventEnum::OneRemoveProp);
    bus().BroadCast(EventEnum::OneRemoveProp, Cell{2, 3});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:int3", "b:cell23"}));
    // Payloads of the wrong type or number were broadcast above without a warning, because both
    // events had an entry at the time.
    EXPECT_TRUE(warnings.empty());
}

// Registering the same receiver and method twice is not merged: each registration gives one call.
TEST_F(EventManagerTest, CallsInOrderAndTwiceForADuplicate) {
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &b, &Listener::OnKind);
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::A);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0", "a:0"}));

    calls.clear();
    // From a, b, a this leaves a, b. Taking out the first match instead would leave b, a and
    // record "b:1" before "a:1".
    bus().OnRemoveListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);  // the last of the two
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::B);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_EQ(bus().ListenerCount(EventEnum::OnRemoveSomeType), 2u);
}

// A copy shares the identity of its source, while a callback built separately from the same code
// does not. Removing something that is not registered changes nothing and logs nothing.
TEST_F(EventManagerTest, RemovingMatchesIdentityOnly) {
    CallBack<int> kept([this](int v) { calls.push_back("kept" + std::to_string(v)); });
    CallBack<int> copy = kept;
    CallBack<int> lookalike([this](int v) { calls.push_back("kept" + std::to_string(v)); });
    bus().OnAddListener(EventEnum::OnRefreshTarget, kept);
    bus().OnAddListener(EventEnum::OnRefreshTarget, &a, &Listener::OnInt);
    bus().OnRemoveListener(EventEnum::OnRefreshTarget, lookalike);       // another identity
    bus().OnRemoveListener(EventEnum::OnRefreshTarget, &b, &Listener::OnInt);  // another receiver
    bus().OnRemoveListener(EventEnum::OnGuide, copy);                    // event without entry
    EXPECT_EQ(bus().ListenerCount(EventEnum::OnRefreshTarget), 2u);
    bus().OnRemoveListener(EventEnum::OnRefreshTarget, copy);
    bus().BroadCast(EventEnum::OnRefreshTarget, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:int5"}));
    EXPECT_TRUE(warnings.empty());
}

// The address of `view` is a pointer to const, so adding and removing must both accept a const
// receiver with a const method. After the removal the value 2 reaches OnInt alone.
TEST_F(EventManagerTest, ConstHandlersRegisterAndRemoveToo) {
    const Listener& view = a;
    bus().OnAddListener(EventEnum::OnRefreshTarget, &view, &Listener::OnConst);
    bus().OnAddListener(EventEnum::OnRefreshTarget, &a, &Listener::OnInt);
    bus().BroadCast(EventEnum::OnRefreshTarget, 1);
    bus().OnRemoveListener(EventEnum::OnRefreshTarget, &view, &Listener::OnConst);
    bus().BroadCast(EventEnum::OnRefreshTarget, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:const1", "a:int1", "a:int2"}));
}

TEST_F(EventManagerTest, NullListenersAreIgnored) {
    bus().OnAddListener(EventEnum::OnRemoveSomeType, CallBack<int>{});
    EXPECT_EQ(bus().ListenerCount(EventEnum::OnRemoveSomeType), 0u);
    // An event whose entry exists but is empty would stay silent here, so the warning proves that
    // the null callback created no entry.
    bus().BroadCast(EventEnum::OnRemoveSomeType, 1);
    ASSERT_EQ(warnings.size(), 1u);  // still no entry
}

// Without an entry, a broadcast with no payload is silent, while one with 1 to 4 values logs a
// warning giving the number of values and the event's name. Removing the last listener takes the
// entry away too, which is why OnRemoveSomeType warns.
TEST_F(EventManagerTest, MissingEventWarnings) {
    bus().BroadCast(EventEnum::OnBackHome);
    EXPECT_TRUE(warnings.empty());

    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    bus().OnRemoveListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::A);
    bus().BroadCast(EventEnum::OnSmokeFly, 1, Kind::A);
    bus().BroadCast(EventEnum::OnGuide, 1, 2, 3);
    bus().BroadCast(EventEnum::OnGuide, 1, 2, 3, 4);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "未找到对应的1参数事件: OnRemoveSomeType",
                            "未找到对应的2参数事件: OnSmokeFly",
                            "未找到对应的3参数事件: OnGuide",
                            "未找到对应的4参数事件: OnGuide",
                        }));
}

TEST_F(EventManagerTest, ClearedEventStaysPresentAndSilent) {
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    // Unlike removing the last listener one by one, this empties the list but keeps the entry, so
    // the broadcast below logs nothing.
    bus().OnRemoveCurrentListener(EventEnum::OnRemoveSomeType);
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::A);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(warnings.empty());
    // An emptied event takes a listener of any signature again.
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnInt);
    bus().BroadCast(EventEnum::OnRemoveSomeType, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:int4"}));
}

TEST_F(EventManagerTest, MismatchedListenerFailsAndKeepsTheList) {
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    // The first listener, taking a Kind, fixes the signature for the event. The add has to throw
    // without touching the list, as the later broadcast still reaches `a` exactly once.
    EXPECT_THROW(bus().OnAddListener(EventEnum::OnRemoveSomeType, &b, &Listener::OnInt), game::EventSignatureError);
    EXPECT_THROW(bus().OnAddListener(EventEnum::OnRemoveSomeType, &b, &Listener::OnNone), game::EventSignatureError);
    bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::B);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
}

TEST_F(EventManagerTest, BroadcastUsesTheListAsItStoodWhenItBegan) {
    CallBack<> late([this] { calls.push_back("late"); });
    // Declared empty first because the lambda assigned next captures it by reference in order to
    // remove itself; it must stay alive as long as the callback can run.
    CallBack<> self;
    self = CallBack<>([&] {
        calls.push_back("self");
        bus().OnRemoveListener(EventEnum::OnBackHome, self);
        bus().OnRemoveListener(EventEnum::OnBackHome, &b, &Listener::OnNone);  // later in the list
        bus().OnAddListener(EventEnum::OnBackHome, late);
    });
    bus().OnAddListener(EventEnum::OnBackHome, self);
    bus().OnAddListener(EventEnum::OnBackHome, &b, &Listener::OnNone);
    // The list is self, b when this starts. The first callback removes both and adds `late`, yet b
    // is still called and `late` is not; the second broadcast then finds `late` alone.
    bus().BroadCast(EventEnum::OnBackHome);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "b"}));

    calls.clear();
    bus().BroadCast(EventEnum::OnBackHome);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventManagerTest, ListenersMayRaiseFurtherEvents) {
    bus().OnAddListener(EventEnum::OnNextLevel, CallBack<>([this] {
                            calls.push_back("next");
                            bus().BroadCast(EventEnum::OnRemoveSomeType, Kind::A);
                        }));
    bus().OnAddListener(EventEnum::OnRemoveSomeType, &a, &Listener::OnKind);
    // The inner event is delivered before this call returns. "next" is recorded before the inner
    // broadcast is raised, so it comes first.
    bus().BroadCast(EventEnum::OnNextLevel);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "a:0"}));
}

TEST_F(EventManagerTest, AThrowingListenerEndsTheBroadcast) {
    bus().OnAddListener(EventEnum::OnRevive, CallBack<>([] { throw std::runtime_error("boom"); }));
    bus().OnAddListener(EventEnum::OnRevive, &a, &Listener::OnNone);
    // The exception passes through the bus to the caller, and the listener registered after the
    // throwing one is not reached.
    EXPECT_THROW(bus().BroadCast(EventEnum::OnRevive), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, SingleHandlerReplacesTheListAndIsFetchedByType) {
    bus().OnAddListener(EventEnum::OnGuide, &a, &Listener::OnNone);
    bus().OnAddListener(EventEnum::OnGuide, &b, &Listener::OnNone);
    CallBack<> single([this] { calls.push_back("single"); });
    bus().OnAddAction(EventEnum::OnGuide, single);
    EXPECT_EQ(bus().ListenerCount(EventEnum::OnGuide), 1u);
    // Without a template argument the fetch asks for a CallBack<>; with <int> it asks for a
    // callback that returns int.
    CallBack<> got = bus().GetAction(EventEnum::OnGuide);
    ASSERT_TRUE(got);
    // Equality holds because the fetched callback is a copy with the same identity as the one
    // stored.
    EXPECT_TRUE(got == single);
    got();
    EXPECT_EQ(calls, (std::vector<std::string>{"single"}));
    EXPECT_FALSE(bus().GetAction<int>(EventEnum::OnGuide));  // other type: nothing, silently
    EXPECT_TRUE(warnings.empty());

    bus().OnAddAction(EventEnum::OnTwoDrag, CallBackWithReturn<int>([] { return 42; }));
    auto answer = bus().GetAction<int>(EventEnum::OnTwoDrag);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer(), 42);

    bus().OnRemoveAction(EventEnum::OnGuide, single);
    EXPECT_FALSE(bus().GetAction(EventEnum::OnGuide));
    // Removing the single handler removes the entry, and only then does a fetch warn. The list
    // covers the whole test, so the fetch from OnTwoDrag logged nothing either.
    EXPECT_EQ(warnings, (std::vector<std::string>{"未找到对应的单播！"}));
}

// In contrast to a null listener, a null single handler does create the entry: fetching gives an
// empty callback, and the broadcast with one value logs no warning.
TEST_F(EventManagerTest, NullSingleHandlerLeavesTheEventPresentAndEmpty) {
    bus().OnAddAction(EventEnum::OnGuide, CallBack<>{});
    EXPECT_FALSE(bus().GetAction(EventEnum::OnGuide));
    bus().BroadCast(EventEnum::OnGuide, 1);
    EXPECT_TRUE(warnings.empty());
}
