#pragma once
// The colour of each figure kind, shared by the figures' models and the interface's
// kind icons so a target icon always matches the animal on the board. (The animal
// table carries the same colours for the tip's smoke.)
#include <glm/glm.hpp>

#include "game/data/DrinkType.h"

namespace game::content {

glm::vec4 FigureColor(DrinkType kind);

}  // namespace game::content
