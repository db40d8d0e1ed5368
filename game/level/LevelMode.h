#pragma once
// How a level is played: rounds with targets, or endless until the board is full.
#include <cstdint>

namespace game {

enum class LevelMode : int32_t { Normal = 0, Endless = 1 };

}  // namespace game
