#pragma once
// Inputs of the hall's start page.
#include <functional>

#include "game/ui/DialogContext.h"

namespace game {

struct StartDialogContext : DialogContext {
    // Run when the player may start a level (the hall sets it to enter the battle scene).
    std::function<void()> StartBtnAction;
};

}  // namespace game
