/*
 * Sources, tokens and registrations work on one shared state: the cancelled flag, the callbacks by
 * id and the links to parent tokens. Cancel sets the flag and runs the callbacks; Register stores
 * a callback before that point and runs it immediately after it. Registrations refer to the state
 * weakly, so they can outlive it.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/Task.h"
#include "engine/async/Wait.h"

namespace engine {

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which nothing could unregister once its id is
        // overwritten.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    // An id that is already gone is ignored, so disposing twice or after cancellation does
    // nothing.
    if (auto s = state_.lock()) s->callbacks.erase(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A token without a state can never be cancelled, so the callback is dropped.
    if (!state_) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    const uint64_t id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationSource::IsCancellationRequested() const { return state_->cancelled; }

void CancellationSource::Cancel() {
    if (state_->cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once.
    state_->cancelled = true;
    state_->links.clear();
    // Callbacks may register or dispose others; run a detached copy, in registration order.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& [id, fn] : callbacks) fn();
}

namespace {
// `source` is taken by value, so the coroutine keeps the state alive through the delay.
Task<> CancelLater(CancellationSource source, double seconds) {
    co_await Delay(seconds, source.token());
    source.Cancel();
}
}  // namespace

void CancellationSource::CancelAfter(double seconds) {
    if (state_->cancelled) return;
    // Ends quietly when the source is cancelled first (OperationCanceled is not a failure).
    CancelLater(*this, seconds).Forget();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
    CancellationSource child;
    // Weak, so a long-lived parent does not keep its finished children alive.
    std::weak_ptr<detail::CancellationState> weak = child.state_;
    for (const CancellationToken& parent : parents) {
        if (child.state_->cancelled) break;
        // If the parent is already cancelled, the callback runs inside Register and the child is
        // cancelled on return; the loop then stops.
        auto reg = parent.Register([weak] {
            if (auto s = weak.lock()) {
                // Points a temporary source at the child's state so that the full Cancel runs on
                // it.
                CancellationSource alias;
                alias.state_ = s;
                alias.Cancel();
            }
        });
        if (!child.state_->cancelled) child.state_->links.push_back(std::move(reg));
    }
    return child;
}

}  // namespace engine
