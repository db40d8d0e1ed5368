#include "engine/async/Timers.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Same allowance as task delays: game time is a sum of float frame steps.
constexpr double kTimeSlack = 1e-6;
// A repeating timer needs a positive interval, or it would fire every frame by accident.
constexpr double kMinInterval = 1e-3;

bool Alive(const detail::TimerState& t) { return !t.ended && (!t.owner || t.owner->alive); }
}  // namespace

bool TimerHandle::IsActive() const {
    auto s = state_.lock();
    return s && Alive(*s);
}

void TimerHandle::Cancel() {
    if (auto s = state_.lock()) s->ended = true;
}

double Timers::Now(bool unscaled) const { return unscaled ? engine_.unscaledTime() : engine_.time(); }

TimerHandle Timers::Add(double seconds, bool repeating, std::function<void()> callback, const TimerOptions& options) {
    auto t = std::make_shared<detail::TimerState>();
    t->callback = std::move(callback);
    t->repeating = repeating;
    t->interval = repeating ? std::max(seconds, kMinInterval) : 0.0;
    t->unscaled = options.unscaled;
    t->due = Now(options.unscaled) + std::max(repeating ? t->interval : seconds, 0.0);
    t->frame = engine_.frameCount();
    if (options.owner) t->owner = options.owner->Life();
    timers_.push_back(t);
    return TimerHandle(t);
}

TimerHandle Timers::After(double seconds, std::function<void()> callback, TimerOptions options) {
    return Add(seconds, false, std::move(callback), options);
}

TimerHandle Timers::Every(double interval, std::function<void()> callback, TimerOptions options) {
    return Add(interval, true, std::move(callback), options);
}

void Timers::RunFrame() {
    const int64_t frame = engine_.frameCount();
    // Callbacks may add timers (and so reallocate the vector): walk by index over the
    // timers that existed when the phase began.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TimerState> t = timers_[i];
        if (!Alive(*t) || t->frame >= frame) continue;
        const double now = Now(t->unscaled);
        if (now + kTimeSlack < t->due) continue;
        if (t->repeating) {
            t->due += t->interval;
            if (t->due <= now) t->due = now + t->interval;
        } else {
            t->ended = true;
        }
        try {
            t->callback();
        } catch (const std::exception& e) {
            log::Error("a timer callback failed: {}", e.what());
        } catch (...) {
            log::Error("a timer callback failed with an unknown exception");
        }
    }
    std::erase_if(timers_, [](const auto& t) { return !Alive(*t); });
}

size_t Timers::activeCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return Alive(*t); }));
}

}  // namespace engine
