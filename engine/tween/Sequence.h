#pragma once
// Sequence: a handle to a timeline of tweens, intervals and callbacks, played as one
// tween (it can loop, ease its whole timeline, run unscaled, be awaited and killed).
//
//   Append(t)           t starts when everything added so far has ended
//   Join(t)             t starts together with the tween added just before
//   Insert(at, t)       t starts `at` seconds into the sequence
//   AppendInterval(s)   a pause of s seconds at the end
//   AppendCallback(f) / InsertCallback(at, f)   f runs when the playhead passes there
//
// A tween added to a sequence is owned by it: it no longer runs on its own, and its
// own delay and loops (endless becomes once) count inside the sequence, so set them
// before adding it. A sequence added to another can no longer be changed. Start values
// are read when the playhead first reaches each tween. The sequence's ease defaults to
// Linear; the tweens inside keep their own eases. Yoyo loops play the timeline back
// (callbacks run only going forward); incremental loops replay it like restart loops.
// A sequence with no target of its own takes the target of its first tween, so it
// dies with (and is killed by tween::Kill on) the object it animates. A sequence of
// only intervals and callbacks should be given a target (SetTarget) when its
// callbacks touch an object, so they never run after the object is gone.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    // The common settings again, so chains keep the Sequence type.
    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(double seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
    Sequence& SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
    Sequence& SetTarget(const Object& target) { return Self(Tween::SetTarget(target)); }
    Sequence& OnComplete(std::function<void()> callback) { return Self(Tween::OnComplete(std::move(callback))); }
    Sequence& OnKill(std::function<void()> callback) { return Self(Tween::OnKill(std::move(callback))); }

private:
    Sequence& Self(Tween&) { return *this; }
};

}  // namespace engine
