#pragma once
// BotMoveChooser: the balancing bot's choice of the next drop, from what a player sees.
//
// The bot looks at the bench and the desk, tries every drop it could make (each desk
// tray on each cell that takes it; a double tray on two free cells above each other)
// and plays the one whose immediate result scores best. The result of a drop is worked
// out with the game's own hand-out (Sorting::Classify), in the order the game runs it:
// a double tray's lower half sorts first with its upper half already standing above it.
//
// The score rewards cleared groups (more when the kind is still asked for, and for each
// box and grass a clear reaches), emptied trays, cells left free and neighbouring trays
// sharing a kind (groups in the making); it penalises trays holding several kinds and,
// heavily, a drop that fills the bench or strands a double tray on the desk. One move of
// look-ahead; no props. The chooser keeps no state: the same view gives the same move.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/board/DrinkType.h"
#include "game/board/GridIndex.h"
#include "game/board/Sorting.h"
#include "game/board/StuffType.h"
#include "game/board/TrayType.h"

namespace game {

// A bench cell as the bot sees it.
struct BotCell {
    std::optional<SortTray> tray;             // a standing tray (one being cleared counts as none)
    StuffType obstacle = StuffType::None;     // None, Box, Grass or LockBox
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
    std::map<DrinkType, int> targets;  // groups still asked for in this round, by kind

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
    int targetClears = 0;    // of them, kinds the round still asks for
    int obstacleHits = 0;    // boxes next to a cleared tray, grass under one
    int emptied = 0;         // trays left without figures
    int freeCells = 0;       // cells that can take a tray afterwards
    int contacts = 0;        // neighbouring tray pairs sharing a kind
    int mixed = 0;           // kinds beyond the first, summed over standing trays
    bool strandsPair = false;  // a double tray stays on the desk with nowhere to go
    double score = 0.0;
    BotView after;           // the bench afterwards (cleared and emptied trays gone)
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

}  // namespace game
