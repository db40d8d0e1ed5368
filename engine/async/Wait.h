#pragma once
// The engine's built-in awaitables, for use inside a Task:
//   co_await Delay(s)      s seconds of game time (follows Time::timeScale; stalls at 0)
//   co_await RealDelay(s)  s seconds of the engine's real-time clock (ignores time scale)
//   co_await NextFrame()   the next frame
//   co_await WaitUntil(f)  until f() is true; f is checked at once, then once per frame
//
// Each one suspends at least until the next frame (Delay(0) included), and resumes in
// the "tasks and timers" phase of Engine::Tick, in the order the waits began. Given a
// cancelled token, a wait ends early and its co_await throws OperationCanceled. An
// exception thrown by a WaitUntil condition is rethrown from the co_await.
//
// g++ 12 destroys twice a lambda with by-value captures (or any brace-initialised
// temporary with a non-trivial destructor) created inside a co_await expression. So
// a condition that captures by value must be a named variable before the co_await;
// WaitUntil refuses such a temporary at compile time. Capturing by reference is fine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/CancellationToken.h"

namespace engine {

namespace detail {
// One suspended wait, shared by its awaiter and the scheduler. The awaiter clears
// `handle` when its coroutine is destroyed first, so the scheduler never resumes it.
struct PendingWait {
    enum class Kind { GameTime, RealTime, NextFrame, Condition };
    Kind kind = Kind::NextFrame;
    std::coroutine_handle<> handle;
    double deadline = 0.0;
    std::function<bool()> condition;
    CancellationToken token;
    int64_t frame = 0;  // the frame the wait began in; it never ends in that frame
    bool cancelled = false;
    std::exception_ptr error;
};
}  // namespace detail

// Awaitable returned by Delay, RealDelay, NextFrame and WaitUntil.
class [[nodiscard]] Wait {
public:
    Wait(detail::PendingWait::Kind kind, double seconds, std::function<bool()> condition, CancellationToken token);
    Wait(Wait&&) noexcept = default;
    Wait& operator=(Wait&&) = delete;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume();

private:
    std::shared_ptr<detail::PendingWait> wait_;
    double seconds_;
};

Wait Delay(double seconds, CancellationToken token = {});
Wait RealDelay(double seconds, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait WaitUntilCondition(std::function<bool()> condition, CancellationToken token);

template <class F>
Wait WaitUntil(F&& condition, CancellationToken token = {}) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name a condition that captures by value before co_await (a g++ 12 fault destroys it twice)");
    return WaitUntilCondition(std::forward<F>(condition), std::move(token));
}

}  // namespace engine
