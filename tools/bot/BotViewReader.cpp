/*
 * Builds a BotView from the running bench, the desk trays and the remaining targets, reading the
 * game's objects through const access only.
 */
#include "tools/bot/BotViewReader.h"

#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"

namespace game::tools {

namespace {

std::vector<DrinkType> Figures(const Tray& tray) {
    std::vector<DrinkType> out;
    for (const auto& drink : tray.Drinks())
        if (drink) out.push_back(drink->Type());
    return out;
}

}  // namespace

BotView BotViewReader::Read(const WorkBench& bench, const std::vector<const Tray*>& desk,
                            const std::map<int, int>& targets) {
    BotView view;
    for (int r = 0; r < BotView::kRows; ++r)
        for (int c = 0; c < BotView::kColumns; ++c) {
            const Grid* grid = bench.GridAt({r, c});
            // Without a grid the cell keeps the BotCell defaults: no tray, no obstacle.
            if (!grid) continue;
            BotCell& cell = view.cells[r][c];
            if (const Tray* tray = grid->GetTray(); tray && !tray->IsLeaving())
                cell.tray = SortTray{Figures(*tray), tray->DrinkTypes()};
            // Read independently of the tray, so one cell can carry both, such as a tray standing
            // on grass.
            if (const StuffBase* stuff = grid->GetStuff()) {
                cell.obstacle = stuff->Type();
                cell.hits = stuff->ObsDestroyNum();
            }
        }
    // The list may hold null or already placed trays; leaving them out keeps the chooser from
    // offering them as drops.
    for (const Tray* tray : desk)
        if (tray && !tray->IsBePlaced()) view.desk.push_back({tray->Id(), tray->GetTrayType(), Figures(*tray)});
    for (const auto& [kind, groups] : targets) view.targets[static_cast<DrinkType>(kind)] = groups;
    return view;
}

}  // namespace game::tools
