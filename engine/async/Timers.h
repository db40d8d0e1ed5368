#pragma once
// The engine's timer service (engine.timers()): one-shot and repeating callbacks.
//
// Timers count game time (scaled) unless made with TimerOptions::unscaled. They fire
// in the "tasks and timers" phase of Engine::Tick, never in the frame they were made
// in (a zero-length timer fires on the next frame), at most once per frame each, in
// the order they were made. A repeating timer keeps its cadence from its planned times;
// when a long frame leaves it more than one interval behind it fires once and plans the
// next time from now rather than firing a burst.
//
// A timer ends when cancelled (through its handle, even from inside its own callback:
// it never fires again), when a one-shot has fired, or when its owner object is
// destroyed (it then never fires). Handles are weak: holding one after the timer ended
// is safe and Cancel() on it does nothing. A callback that throws is logged as an error;
// a one-shot then ends, a repeating timer keeps going.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;

struct TimerOptions {
    const Object* owner = nullptr;  // the timer dies with this object
    bool unscaled = false;          // count unscaled time (keeps running at time scale 0)
};

namespace detail {
struct TimerState {
    std::function<void()> callback;
    double due = 0.0;
    double interval = 0.0;  // 0 for a one-shot
    bool repeating = false;
    bool unscaled = false;
    bool ended = false;
    int64_t frame = 0;  // the frame the timer was made in
    std::shared_ptr<LifeToken> owner;
};
}  // namespace detail

// A weak handle to a timer.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<detail::TimerState> s) : state_(std::move(s)) {}

    // True while the timer may still fire.
    bool IsActive() const;
    void Cancel();

private:
    std::weak_ptr<detail::TimerState> state_;
};

class Timers {
public:
    explicit Timers(Engine& engine) : engine_(engine) {}

    // Calls `callback` once, `seconds` from now.
    TimerHandle After(double seconds, std::function<void()> callback, TimerOptions options = {});
    // Calls `callback` every `interval` seconds (the first time `interval` from now).
    TimerHandle Every(double interval, std::function<void()> callback, TimerOptions options = {});

    void RunFrame();
    size_t activeCount() const;

private:
    TimerHandle Add(double seconds, bool repeating, std::function<void()> callback, const TimerOptions& options);
    double Now(bool unscaled) const;

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TimerState>> timers_;
};

}  // namespace engine
