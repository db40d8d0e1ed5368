/*
 * Builds the awaitables that park a coroutine until a later frame, a time or a condition. Awaiter
 * and scheduler share one PendingWait: await_suspend stores the coroutine handle and registers the
 * wait, the scheduler records cancellation or an error before resuming, and await_resume turns
 * either into an exception.
 */
#include "engine/async/Wait.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"

namespace engine {

using Kind = detail::PendingWait::Kind;

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition, CancellationToken token)
    : wait_(std::make_shared<detail::PendingWait>()), seconds_(seconds < 0.0 ? 0.0 : seconds) {
    wait_->kind = kind;
    wait_->condition = std::move(condition);
    wait_->token = std::move(token);
}

Wait::~Wait() {
    // The scheduler may still hold this wait; the empty handle makes it drop the entry instead of
    // resuming a destroyed coroutine.
    if (wait_) wait_->handle = {};
}

bool Wait::await_ready() {
    if (wait_->token.IsCancellationRequested()) {
        wait_->cancelled = true;
        return true;
    }
    // Past the token check, the other kinds suspend even for zero seconds.
    if (wait_->kind != Kind::Condition) return false;
    try {
        return wait_->condition();
    } catch (...) {
        wait_->error = std::current_exception();
        return true;
    }
}

void Wait::await_suspend(std::coroutine_handle<> awaiting) {
    Engine& engine = Engine::Get();
    wait_->handle = awaiting;
    wait_->frame = engine.frameCount();
    // The delay counts from the co_await, not from when the Wait was made.
    if (wait_->kind == Kind::GameTime) wait_->deadline = engine.time() + seconds_;
    if (wait_->kind == Kind::RealTime) wait_->deadline = engine.realClock().Seconds() + seconds_;
    engine.tasks().Register(wait_);
}

void Wait::await_resume() {
    if (wait_->error) std::rethrow_exception(wait_->error);
    if (wait_->cancelled) throw OperationCanceled();
}

Wait Delay(double seconds, CancellationToken token) { return Wait(Kind::GameTime, seconds, {}, std::move(token)); }

Wait RealDelay(double seconds, CancellationToken token) {
    return Wait(Kind::RealTime, seconds, {}, std::move(token));
}

Wait NextFrame(CancellationToken token) { return Wait(Kind::NextFrame, 0.0, {}, std::move(token)); }

Wait WaitUntilCondition(std::function<bool()> condition, CancellationToken token) {
    return Wait(Kind::Condition, 0.0, std::move(condition), std::move(token));
}

}  // namespace engine
