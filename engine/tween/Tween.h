#pragma once
// Tween: a weak handle to a running tween or sequence (see TweenManager for how they
// run). Every call on a handle whose tween has ended (completed, killed, or its target
// destroyed) does nothing, so handles can be kept in fields and used freely later.
//
// Settings are meant to be chained right after creation, before the tween's first
// frame: tween::Move(t, p, 0.5).SetEase(Ease::OutCirc).OnComplete(done);
//
// Callbacks: OnUpdate after each step, OnComplete when the last loop ends, OnKill when
// the tween ends by completing or by Kill(). A tween whose target was destroyed ends
// silently: none of its callbacks run.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // True until the tween has completed or been killed (or its target died).
    bool IsActive() const;
    bool IsPlaying() const;
    // Duration of one loop, and the time since the tween began (its delay included).
    double Duration() const;
    double Elapsed() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // loops < 0 repeats without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance with unscaled time (keeps going while the game is paused).
    Tween& SetUpdate(bool unscaled);
    // The end value is an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    // Binds the tween to `target` instead (it dies with it; tween::Kill(target) stops it).
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Ends the tween where it is; with complete, first jumps it to its end values
    // (running OnComplete). OnKill runs either way.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Finishes when the tween ends: true when it completed, false when it was killed or
    // its target died. Resumes in the task phase of the frame after the tween ended.
    Task<bool> AwaitCompletion() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }
    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
