/*
 * Turns one position on a timeline into a local time for each child. Insertions keep the children
 * ordered by start and stretch the duration; Render eases the position, closes the previous loop
 * when the loop number changes, and leaves the rest to Seek, which moves the children and then
 * fires the callbacks just passed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

void SequenceCore::Place(double at, double span) {
    lastInsert_ = at;
    duration = std::max(duration, at + span);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    if (!child || child->nested || child.get() == this) return;
    at = std::max(at, 0.0);
    child->nested = true;
    if (child->loops < 0) child->loops = 1;  // an endless child would never let the sequence end
    // A sequence without a target of its own dies with the object it animates first.
    if (!target && child->target) {
        target = child->target;
        targetId = child->targetId;
    }
    // upper_bound places a child after those with an equal start, so children that start together
    // are visited in the order they were added.
    const auto pos = std::upper_bound(children_.begin(), children_.end(), at,
                                      [](double t, const Child& c) { return t < c.start; });
    children_.insert(pos, Child{at, child});
    Place(at, child->Span());
}

void SequenceCore::AppendInterval(double seconds) {
    lastInsert_ = duration;
    duration += std::max(seconds, 0.0);
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    callbacks_.push_back({at, std::move(callback)});
    Place(at, 0.0);
}

void SequenceCore::Render(int loop, double position) {
    // An overshooting ease can give a position outside the timeline; Seek clamps it for each
    // child.
    const double eased = duration > 0.0 ? EaseValue(ease, static_cast<float>(position / duration)) * duration : 0.0;
    if (loop != lastLoop_) {
        if (lastLoop_ >= 0) {
            // Finish the previous loop, then start the new one from its starting edge.
            const bool wasBack = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
            // Fires callbacks that a step over the loop's end would skip: with duration 2, going
            // from 1.9 to 0.1 still runs one at 1.95.
            Seek(wasBack ? 0.0 : duration);
            const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
            if (!back) {
                Rewind();
                // Rewind leaves the playhead at 0, which would shut out callbacks at 0 in the new
                // loop.
                playhead_ = -1.0;
            }
        }
        lastLoop_ = loop;
    }
    Seek(eased);
}

void SequenceCore::Rewind() { Seek(0.0); }

void SequenceCore::Seek(double position) {
    const double from = playhead_;
    const bool forward = position >= from;
    auto visit = [&](Child& child) {
        TweenCore& c = *child.tween;
        // A child already started is still visited when the playhead falls before its start, and
        // goes back to local time 0.
        if (c.killed || (position < child.start && !c.started)) return;
        const double local = std::clamp(position - child.start, 0.0, c.Span());
        // A child resting at its end is not applied again, so it cannot overwrite a later child
        // that animates the same value.
        if (local == c.lastLocal) return;
        c.lastLocal = local;
        c.GoTo(local);
    };
    // Callbacks and children may kill this sequence: stop as soon as that happens.
    if (forward) {
        for (size_t i = 0; i < children_.size() && !killed; ++i) visit(children_[i]);
    } else {
        for (size_t i = children_.size(); i-- > 0 && !killed;) visit(children_[i]);
    }
    playhead_ = position;
    if (!forward) return;
    for (size_t i = 0; i < callbacks_.size() && !killed; ++i) {
        // The range excludes from and includes position, so a callback at 1.0 fires on the step
        // from 0.5 to 1.0 and not on the next one.
        if (callbacks_[i].at > from && callbacks_[i].at <= position && callbacks_[i].fn) callbacks_[i].fn();
    }
}

}  // namespace engine::detail
