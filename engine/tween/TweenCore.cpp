/*
 * Turns a clock time into a loop number and a position within that loop, renders it and fires the
 * callbacks. GoTo does this work, and CompleteAndKill reuses it by going to Span. Once killed is
 * set, GoTo, Kill and CompleteAndKill return at once.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace engine::detail {

double TweenCore::Span() const {
    // Zero-length loops finish in one step however many there are, so even an endless tween then
    // spans just its delay.
    if (loops < 0) return duration > 0.0 ? kEndless : delay;
    return delay + duration * loops;
}

void TweenCore::GoTo(double time) {
    if (killed) return;
    if (!TargetAlive()) {
        killed = true;  // its object is gone: end silently, no callbacks touch it
        return;
    }
    elapsed = time;
    const double t = time - delay;
    if (t < 0.0) {
        if (started) Rewind();
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (killed) return;
    }
    int loop = 0;
    double inLoop = 0.0;
    bool done = false;
    if (duration <= 0.0) {
        loop = loops > 0 ? loops - 1 : 0;
        done = true;
    } else if (loops >= 0 && t >= duration * loops) {
        loop = loops - 1;
        inLoop = duration;
        done = true;
    } else {
        loop = static_cast<int>(std::floor(t / duration));
        inLoop = t - duration * loop;
    }
    // With duration 1, yoyo time 1.25 is loop 1 at 0.25, rendered at 0.75.
    const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
    Render(loop, back ? duration - inLoop : inLoop);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (!done) {
        completed = false;
    } else if (!completed) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Kill() {
    if (killed) return;
    // Set before the callback, so a Kill made inside onKill returns instead of recursing.
    killed = true;
    if (onKill) onKill();
}

void TweenCore::CompleteAndKill() {
    if (killed) return;
    if (loops >= 0) GoTo(Span());
    Kill();
}

}  // namespace engine::detail
