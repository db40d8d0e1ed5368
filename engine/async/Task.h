#pragma once
// Task<T>: the engine's coroutine type for gameplay steps that wait.
//
// Eager: calling a coroutine that returns Task<T> runs its body at once, up to its first
// real suspension, before the caller continues. Every later resumption happens on the
// frame loop (main thread, "tasks and timers" phase of Engine::Tick).
//
// Awaiting: `co_await task` suspends until the task has finished and yields its value
// (or rethrows its exception). Awaiting a finished task continues at once. A task can
// be awaited by one coroutine at a time.
//
// Ownership (the one rule): a Task owns its coroutine. Destroying a Task that has not
// finished stops the coroutine where it is suspended: its locals are destroyed and
// nothing after the suspension point runs (no exception is raised in it). To let a task
// run on by itself, hand it over with Forget() / Spawn(); the engine then owns it until
// it finishes or the engine shuts down. A forgotten task that fails is logged as an
// error and ends; it never takes the process down. Forget(owner) additionally binds the
// task to an object: when the object is destroyed the task is stopped (as above) before
// it would next resume. Task is [[nodiscard]], so a call whose Task is dropped by
// mistake is a compiler warning.
//
// A task that is awaited must outlive the coroutine awaiting it (awaiting a Task that
// some other owner destroys leaves the awaiter suspended until its own owner stops it).
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class T = void>
class Task;
class TaskScheduler;

namespace detail {

// Reports how a forgotten task ended (an error, or a debug line for cancellation).
void ReportForgottenFailure(std::exception_ptr error);
// Hands a suspended coroutine to the engine's task scheduler (see TaskScheduler).
// Returns the scheduler that now owns the coroutine (throws when no engine runs).
TaskScheduler* AdoptForgotten(std::coroutine_handle<> handle, std::shared_ptr<LifeToken> owner);
void ReleaseForgotten(TaskScheduler* scheduler, std::coroutine_handle<> handle);

class PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.owner_) {
                // Nobody will read the result: report a failure, then free the frame.
                if (p.error_) ReportForgottenFailure(p.error_);
                ReleaseForgotten(p.owner_, h);
                h.destroy();
                return std::noop_coroutine();
            }
            if (p.continuation_) return p.continuation_;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    std::coroutine_handle<> continuation_;
    std::exception_ptr error_;
    TaskScheduler* owner_ = nullptr;  // set once the task is forgotten
};

template <class T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-constructed, moved-from or forgotten task.
    bool valid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }
    bool IsFailed() const { return IsDone() && handle_.promise().error_; }

    // The result of a finished task (rethrows its failure). For synchronous callers and
    // tests; coroutines co_await instead.
    decltype(auto) Result() & { return Get(false); }
    decltype(auto) Result() && { return Get(true); }

    // Lets the task run on by itself (see the ownership rule above).
    void Forget() { Detach(nullptr); }
    // As Forget(), and stops the task when `owner` is destroyed.
    void Forget(const Object& owner) { Detach(owner.Life()); }

    struct Awaiter {
        Handle handle;
        bool moveResult;
        bool await_ready() const {
            if (!handle) throw std::logic_error("awaiting an empty task");
            return handle.done();
        }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            if (handle.promise().continuation_) throw std::logic_error("a task can only be awaited once at a time");
            handle.promise().continuation_ = awaiting;
        }
        decltype(auto) await_resume() const {
            handle.promise().continuation_ = {};
            return Task::Read(handle, moveResult);
        }
    };
    Awaiter operator co_await() & { return Awaiter{handle_, false}; }
    Awaiter operator co_await() && { return Awaiter{handle_, true}; }

private:
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    void Detach(std::shared_ptr<LifeToken> owner) {
        if (!handle_) return;
        if (handle_.done()) {
            if (handle_.promise().error_) detail::ReportForgottenFailure(handle_.promise().error_);
            Reset();
            return;
        }
        handle_.promise().owner_ = detail::AdoptForgotten(handle_, std::move(owner));
        handle_ = {};
    }

    decltype(auto) Get(bool move) {
        if (!IsDone()) throw std::logic_error("the task has not finished");
        return Read(handle_, move);
    }

    static decltype(auto) Read(Handle h, bool move) {
        auto& p = h.promise();
        if (p.error_) std::rethrow_exception(p.error_);
        if constexpr (std::is_void_v<T>) {
            (void)move;
            return;
        } else {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (!move) return T(*p.value_);
            }
            return T(std::move(*p.value_));
        }
    }

    Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// Fire-and-forget: the same as task.Forget() / task.Forget(owner).
template <class T>
void Spawn(Task<T> task) {
    task.Forget();
}
template <class T>
void Spawn(Task<T> task, const Object& owner) {
    task.Forget(owner);
}

}  // namespace engine
