#pragma once
// The timing model shared by every tween and sequence (internal to the tween service;
// gameplay uses the Tween and Sequence handles).
//
// A tween's clock runs from its creation: first its delay, then its loops of
// `duration` seconds each. GoTo(time) puts the tween at that point of its clock and
// renders the values there; a sequence calls it on its children with their local
// times, the manager on top-level tweens with the time advanced by the frame. Start
// values are read when the clock first passes the delay, not at creation, so a tween
// placed later in a sequence starts from wherever the earlier ones left the value.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Total time from creation to completion (infinity with endless loops).
    double Span() const;
    bool TargetAlive() const { return !target || target->alive; }
    bool Finished() const { return completed || killed; }

    // Moves the tween's clock to `time` (delay included) and renders the values there.
    void GoTo(double time);
    // Ends the tween: runs OnKill once. Values stay where they are.
    void Kill();
    // Jumps to the end (completion callbacks run), then ends. Endless tweens just end.
    void CompleteAndKill();

    virtual void SetRelative(bool) {}

    // Settings.
    double duration = 0.0;  // one loop
    double delay = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool paused = false;
    std::shared_ptr<LifeToken> target;  // the tween dies with this object
    int targetId = 0;                   // InstanceId of the target, 0 for none
    std::function<void()> onComplete, onUpdate, onKill;

    // State.
    double elapsed = 0.0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;     // owned by a sequence
    int64_t madeInFrame = 0;  // top-level tweens advance from the following frame on
    double lastLocal = -1.0;  // the local time a sequence last put this child at

protected:
    // Reads the start values (first time the delay has passed).
    virtual void Startup() {}
    // Renders loop `loop` at `position` in [0, duration] (already mirrored on the way
    // back of a yoyo loop).
    virtual void Render(int loop, double position) = 0;
    // Puts the values back to the start (a sequence rewinding past this tween).
    virtual void Rewind() { Render(0, 0.0); }
};

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

}  // namespace engine::detail
