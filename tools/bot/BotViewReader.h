#pragma once
// BotViewReader: the bot's view of a running level, read off the real bench and desk.
//
// A cell's tray is the tray standing on it, with its figures in list order and its kind
// list as the tray last laid it out (the hand-out reads both); a tray already judged full
// or empty and on its way out counts as gone, as the hand-out skips it too. Desk trays
// are those not yet placed, with their ids and types (both halves of a pair).
#include <map>
#include <vector>

#include "tools/bot/BotMoveChooser.h"

namespace game {
class Tray;
class WorkBench;
}  // namespace game

namespace game::tools {

class BotViewReader {
public:
    // `targets`: the round's remaining groups by kind value (the controller's CurTargetDrink).
    static BotView Read(const WorkBench& bench, const std::vector<const Tray*>& desk,
                        const std::map<int, int>& targets);
};

}  // namespace game::tools
