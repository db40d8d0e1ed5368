#pragma once
// A timeline of tweens and callbacks (internal; gameplay uses the Sequence handle).
// Children are placed at start times; moving the sequence's clock puts every child
// reached so far at its own local time, in start order going forward and in reverse
// order going back, so children that animate the same value hand it on correctly.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<TweenCore> child);
    void Append(std::shared_ptr<TweenCore> child) { Insert(duration, std::move(child)); }
    void Join(std::shared_ptr<TweenCore> child) { Insert(lastInsert_, std::move(child)); }
    void AppendInterval(double seconds);
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Render(int loop, double position) override;
    void Rewind() override;

private:
    struct Child {
        double start;
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
    };

    void Seek(double position);
    void Place(double at, double span);

    std::vector<Child> children_;  // sorted by start (stable)
    std::vector<Callback> callbacks_;
    double lastInsert_ = 0.0;
    double playhead_ = -1.0;  // before the start: callbacks at 0 still fire
    int lastLoop_ = -1;
};

}  // namespace engine::detail
