/*
 * Shortens large coin counts by integer division, which drops the remainder: 19999 gives "19K".
 */
#include "game/ui/CoinText.h"

namespace game {

std::string CoinText::Format(int coins) {
    if (coins >= 10000) return std::to_string(coins / 1000) + "K";
    return std::to_string(coins);
}

}  // namespace game
