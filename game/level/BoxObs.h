#pragma once
// A box in a cell: it blocks the cell and breaks after a number of hits, one for every
// full tray cleared on a neighbouring cell. Its look has one stage per remaining hit;
// exactly the stage for the hits still needed is shown. Each hit shakes it and, half a
// second later, plays the break effects and wears it down one stage (onHit); the last
// hit breaks it and reports its removal (OnRefreshTarget with Box) instead.
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/board/StuffBase.h"
#include "game/ui/UiEvent.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxObs : public StuffBase {
public:
    static constexpr double kShakeSeconds = 1.0;
    static constexpr double kHitDelaySeconds = 0.5;

    // Stage i is the look of a box that needs i + 1 more hits (set with the template).
    std::vector<engine::Ref<engine::GameObject>> _boxParts;
    // A hit the box survived, with its cell, as its stage changes.
    UiEvent<GridIndex> onHit;

    void Init(StuffType type, int obsDestroyNum, GridIndex index) override;
    // One hit; `callback` runs once the box has broken.
    void DestroyThis(std::function<void()> callback) override;

    // The stage shown, or -1 when none is.
    int VisibleStage() const;

private:
    engine::Task<void> Hit(std::function<void()> callback);
    void ShowStage(int hits);
};

}  // namespace game
