/*
 * Implements the tween handle, which holds no tween state in these methods: each one locks the
 * shared core and works on that. When there is no core, setters and controls do nothing and
 * queries return false or 0, so callers need no check of their own. Setters return the handle for
 * chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Wait.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// A paused tween still counts as live; IsPlaying adds that test.
bool Live(const std::shared_ptr<detail::TweenCore>& c) { return c && !c->Finished() && c->TargetAlive(); }
}  // namespace

bool Tween::IsActive() const { return Live(Lock()); }

bool Tween::IsPlaying() const {
    auto c = Lock();
    return Live(c) && !c->paused;
}

double Tween::Duration() const {
    auto c = Lock();
    return c ? c->duration : 0.0;
}

double Tween::Elapsed() const {
    auto c = Lock();
    return c ? c->elapsed : 0.0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto c = Lock()) c->delay = seconds < 0.0 ? 0.0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock()) {
        // Any negative count becomes -1, the single stored form of endless; zero is kept as given.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto c = Lock()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Lock()) c->SetRelative(relative);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto c = Lock()) {
        // The life token and the id describe the same object and must change together; a sequence
        // that adopts its child's target copies both.
        c->target = target.Life();
        c->targetId = target.InstanceId();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Lock()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto c = Lock()) c->paused = true;
}

void Tween::Play() {
    if (auto c = Lock()) c->paused = false;
}

void Tween::Kill(bool complete) {
    // The local pointer keeps the core alive until the kill call returns, even if other owners let
    // go of it meanwhile.
    auto c = Lock();
    if (!c) return;
    if (complete)
        c->CompleteAndKill();
    else
        c->Kill();
}

namespace {
// The core is taken by value, so the coroutine owns a share and can read completed after the wait,
// whoever else has dropped it. The result is false for a missing core.
Task<bool> AwaitEnd(std::shared_ptr<detail::TweenCore> core) {
    if (!core) co_return false;
    auto ended = [core] { return core->Finished() || !core->TargetAlive(); };  // named: see WaitUntil
    co_await WaitUntil(ended);
    co_return core->completed;
}
}  // namespace

Task<bool> Tween::AwaitCompletion() const { return AwaitEnd(Lock()); }

}  // namespace engine
