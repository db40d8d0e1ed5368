#pragma once
// CompletionSource<T>: a result that some code supplies later (a load finishing, a
// dialog closing) and tasks await.
//
// It completes once: with a value, a failure, or cancellation; later attempts return
// false and change nothing. task() returns a Task that finishes when the source does
// (in the frame loop's task phase, like every resumption; at once when the source has
// already completed) and yields the value, rethrows the failure, or throws
// OperationCanceled. Any number of tasks may await one source (T is copied to each).
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"

namespace engine {

template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        state_->done = true;
        return true;
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (state_->done) return false;
        state_->value.emplace();
        state_->done = true;
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->error = std::move(error);
        state_->done = true;
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    Task<T> task() const { return Await(state_); }

private:
    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
    };

    static T Read(const State& state) {
        if (state.error) std::rethrow_exception(state.error);
        if constexpr (!std::is_void_v<T>) return *state.value;
    }

    // The result is read through a plain function: g++ 12 miscompiles a coroutine whose
    // co_return sits in a discarded `if constexpr` branch.
    static Task<T> Await(std::shared_ptr<State> state) {
        auto completed = [state] { return state->done; };  // named: see WaitUntil
        co_await WaitUntil(completed);
        co_return Read(*state);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
