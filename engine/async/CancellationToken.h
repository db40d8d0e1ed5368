#pragma once
// Cooperative cancellation for tasks.
//
// A CancellationSource decides; the CancellationTokens it hands out observe. Every
// awaitable that takes a token ends early once its token is cancelled: the awaiting
// coroutine resumes (on the frame loop, like any other resumption) and the co_await
// throws OperationCanceled. A fire-and-forget task that ends with OperationCanceled is
// considered to have stopped normally and is not reported as a failure.
//
// Callbacks registered on a token run synchronously inside Cancel() (or at once when
// the token is already cancelled); the returned registration removes the callback when
// it is destroyed, so a callback never outlives the code that registered it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown by a co_await whose token was cancelled, and by ThrowIfCancellationRequested.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancellationState;
}

// Keeps a callback registered on a token; unregisters it when destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> state_;
    uint64_t id_ = 0;
};

// The observing side. A default-constructed token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;
    // Runs `callback` when the token is cancelled (at once if it already is).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    // A token that can never be cancelled (same as a default-constructed one).
    static CancellationToken None() { return {}; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// The deciding side. Copies share one state, so a copy can cancel for all of them.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Cancels once; later calls do nothing.
    void Cancel();
    // Cancels after `seconds` of game time (scaled), unless cancelled before.
    void CancelAfter(double seconds);

    // A source that is also cancelled as soon as any of `parents` is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> parents);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    uint64_t nextId = 1;
    std::map<uint64_t, std::function<void()>> callbacks;
    std::vector<CancellationRegistration> links;  // registrations on parent tokens
};
}  // namespace detail

}  // namespace engine
