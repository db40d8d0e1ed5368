#pragma once
// A lock box in a cell: it blocks the cell until a group of key figures is cleared (the
// controller picks the nearest lock box). Opening takes 1 s of animation, during which
// it still holds its cell: it swells, plays its break effects a little above itself
// and shrinks away. Opening reports nothing.
#include "game/board/StuffBase.h"

namespace game {

class LockBoxObs : public StuffBase {
public:
    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kShrinkSeconds = 0.5;
    static constexpr float kEffectRise = 0.3f;  // the effects appear this far above the box

    // Opens the box; `callback` is not used.
    void DestroyThis(std::function<void()> callback) override;

    bool IsOpening() const { return opening_; }
    // Neither opening nor removed (a removal by a prop or the revive zeroes its hits).
    bool IsClosed() const { return !opening_ && ObsDestroyNum() > 0; }

private:
    bool opening_ = false;
};

}  // namespace game
