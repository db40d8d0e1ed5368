#pragma once
// Inputs of the battle screen. The controller is a weak reference: it reads as absent
// once the battle scene's controller is gone.
#include "engine/core/Ref.h"
#include "game/ui/DialogContext.h"

namespace game {

class BattleController;

struct BattleDialogContext : DialogContext {
    engine::Ref<game::BattleController> BattleController;
};

}  // namespace game
