#pragma once
// Inputs of the first-level guide: the level's controller, through which the guide
// reaches the desk and the work bench (weak).
#include "engine/core/Ref.h"
#include "game/ui/DialogContext.h"

namespace game {

class BattleController;

struct GuideDialogCtx : DialogContext {
    engine::Ref<game::BattleController> Controller;
};

}  // namespace game
