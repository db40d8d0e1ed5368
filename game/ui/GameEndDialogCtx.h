#pragma once
// Inputs of the level end dialog.
#include "game/ui/DialogContext.h"

namespace game {

struct GameEndDialogCtx : DialogContext {
    bool IsWin = false;
    int RewardCoinNum = 0;  // coins earned, already paid when the level ended (shown)
    int PhysicalPower = 0;  // the stamina change shown on a defeat (the game passes -1)
};

}  // namespace game
