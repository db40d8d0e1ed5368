#pragma once
// Inputs of the tip dialog. An Eliminate tip flies tipText from the cleared tray
// (origin); an OpenBox tip flies from the key group's cell (origin) to the lock box
// (target); a RoundFinish tip needs nothing else.
#include <string>

#include <glm/vec3.hpp>

#include "game/ui/DialogContext.h"

namespace game {

enum class TipType { Eliminate = 0, RoundFinish = 1, OpenBox = 2 };

struct WinTipDialogCtx : DialogContext {
    int iconId = 0;  // the DrinkType value of the cleared group
    std::string tipText;
    glm::vec3 origin{0.0f};
    glm::vec3 target{0.0f};
    TipType tipType = TipType::Eliminate;
};

}  // namespace game
