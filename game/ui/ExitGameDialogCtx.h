#pragma once
// Inputs of the exit question.
#include "game/ui/DialogContext.h"

namespace game {

struct ExitGameDialogCtx : DialogContext {
    int CurSmallLevel = 0;  // the 0-based current round
};

}  // namespace game
