#pragma once
// Inputs of the revive offer.
#include "engine/core/Ref.h"
#include "game/ui/DialogContext.h"

namespace game {

class BattleController;

struct ReviveDialogCtx : DialogContext {
    int CurSmallLevel = 0;  // the 0-based round in which the level was lost
    int RewardCoinNum = 0;  // coins earned so far (carried, not shown)
    engine::Ref<game::BattleController> BattleController;
};

}  // namespace game
