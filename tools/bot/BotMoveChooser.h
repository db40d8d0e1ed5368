#pragma once
// BotMoveChooser: the balancing bot's choice of the next drop, from what a player sees.
//
// The bot looks at the bench and the desk, tries every drop it could make (each desk
// tray on each cell that takes it; a double tray on two free cells above each other)
// and scores the result. The most promising drops are then played on with each tray
// left on the desk, and the drop whose gains plus the best follow-up score highest is
// chosen: two drops of look-ahead over what the player can see. The result of a drop is
// worked out with the game's own hand-out (Sorting::Classify), in the order the game runs
// it: a double tray's lower half sorts first with its upper half already standing above it.
//
// The score rewards progress on the round's targets (a group of an asked kind, grass
// cleared, a box broken, each while the round still asks for it), cleared groups, every
// obstacle a clear reaches (box hits, grass, a lock box opened by keys), emptied trays,
// cells left free, neighbouring trays sharing a kind, and figures gathered where their
// clear will reach a target (on asked-for grass, beside a box). It penalises trays
// holding several kinds and, heavily, a drop that fills the bench or strands a double
// tray on the desk. No props. The chooser keeps no state: the same view gives the same
// move.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/data/DrinkType.h"
#include "game/board/GridIndex.h"
#include "game/board/Sorting.h"
#include "game/data/StuffType.h"
#include "game/board/TrayType.h"

namespace game::tools {

// A bench cell as the bot sees it.
struct BotCell {
    std::optional<SortTray> tray;             // a standing tray (one being cleared counts as none)
    StuffType obstacle = StuffType::None;     // None, Box, Grass or LockBox
    int hits = 1;                             // a box: hits it still takes to break
};

// A tray waiting on the desk. Both halves of a double tray are listed, with their types.
struct BotDeskTray {
    int id = 0;
    TrayType type = TrayType::One;
    std::vector<DrinkType> figures;
};

struct BotView {
    static constexpr int kRows = 6;
    static constexpr int kColumns = 4;
    std::array<std::array<BotCell, kColumns>, kRows> cells;
    std::vector<BotDeskTray> desk;
    // What the round still asks for, by kind: groups of a figure kind, or Box / Grass
    // obstacles to remove.
    std::map<DrinkType, int> targets;

    BotCell& at(GridIndex index) { return cells[index.row][index.column]; }
    const BotCell& at(GridIndex index) const { return cells[index.row][index.column]; }
};

// One drop: a single tray onto `cell`, or a double tray with its upper (TwoTwo) half on
// `cell` and its lower (TwoOne) half on the cell below.
struct BotMove {
    int trayId = 0;        // the single tray, or the pair's TwoTwo half
    int partnerId = -1;    // the pair's TwoOne half; -1 for a single tray
    GridIndex cell;

    friend bool operator==(const BotMove&, const BotMove&) = default;
};

// What a drop leads to, one move ahead.
struct BotOutcome {
    int clears = 0;          // groups of six cleared
    int targetProgress = 0;  // target units met: asked-for groups, grass and boxes
    int obstacleHits = 0;    // box hits beside a clear, grass under one, lock boxes opened
    int emptied = 0;         // trays left without figures
    int freeCells = 0;       // cells that can take a tray afterwards
    int contacts = 0;        // neighbouring tray pairs sharing a kind
    int mixed = 0;           // kinds beyond the first, summed over standing trays
    int reach = 0;           // figures of a tray's main kind, times the targets its clear would reach
    bool strandsPair = false;  // a double tray stays on the desk with nowhere to go
    double gain = 0.0;       // the score of what happens: clears, progress, hits, emptied trays
    double score = 0.0;      // gain plus the worth of the bench left
    BotView after;           // the bench and targets afterwards (cleared trays, broken
                             // boxes, cleared grass and opened lock boxes gone)
};

class BotMoveChooser {
public:
    // Every drop the view allows, desk order first, then cells row by row.
    static std::vector<BotMove> Moves(const BotView& view);
    // The result of `move`; the move must be one of Moves(view).
    static BotOutcome Evaluate(const BotView& view, const BotMove& move);
    // The best-scoring drop (the first of equals), or nothing when no drop is possible.
    static std::optional<BotMove> Choose(const BotView& view);

    // True when the cell takes a tray: none standing there, no box or lock box.
    static bool TakesTray(const BotCell& cell);
};

}  // namespace game::tools
