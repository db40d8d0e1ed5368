/*
 * Picks a move for the bot by trying out the legal drops on a copy of the board and keeping the
 * one with the highest score. Moves lists the drops, Evaluate plays one through Simulation and
 * turns the resulting board into a score, and Choose compares the scores. Simulation hands figures
 * out with the same Sorting::Classify the real bench uses, but takes cleared and emptied trays off
 * at once. The view passed in is never changed, so moves are judged independently of each other.
 */
#include "game/campaign/BotMoveChooser.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

// The hand-out's neighbour order: right, below, left, above.
constexpr std::array<GridIndex, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

GridIndex Step(GridIndex index, GridIndex direction) {
    return {index.row + direction.row, index.column + direction.column};
}

// Weights of the score. A clear is worth far more than anything a drop can arrange, and
// losing the level outweighs everything.
constexpr double kClear = 100.0;
// Added on top of kClear, so clearing a kind that is still a target brings 160.
constexpr double kTargetClear = 60.0;
constexpr double kObstacleHit = 40.0;
constexpr double kEmptied = 25.0;
constexpr double kFreeCell = 12.0;
constexpr double kContact = 4.0;
constexpr double kMixed = -10.0;
// A flat charge, taken once however many pairs wait; it cancels ten plain clears.
constexpr double kStrandedPair = -1000.0;
constexpr double kFullBench = -5000.0;

bool HasLockBox(const BotView& view) {
    for (const auto& row : view.cells)
        for (const BotCell& cell : row)
            if (cell.obstacle == StuffType::LockBox) return true;
    return false;
}

// Plays drops and hand-outs on the board copy inside a BotOutcome and counts what happens in that
// same outcome. It holds the outcome by reference, so the outcome must outlive it.
class Simulation {
public:
    // Lock boxes are looked for once, up front, since nothing in the simulation adds or removes
    // one.
    Simulation(const BotView& view, BotOutcome& out) : out_(out), lockBoxes_(HasLockBox(view)) {
        out_.after = view;
    }

    void Drop(GridIndex cell, const std::vector<DrinkType>& figures) { board().at(cell).tray = SortTray::Of(figures); }

    // The hand-out for the tray on `center`, applied to the board.
    void Settle(GridIndex center) {
        // The reference stays valid throughout, as the board's cells are changed in place and the
        // tray is copied into the input before anything is applied.
        BotCell& middle = board().at(center);
        if (!middle.tray) return;  // cleared or emptied by an earlier hand-out
        SortInput input;
        input.center = *middle.tray;
        std::vector<GridIndex> from;
        for (GridIndex direction : kDirections) {
            const GridIndex next = Step(center, direction);
            if (!next.IsOnBoard() || !board().at(next).tray) continue;
            input.neighbours.push_back(*board().at(next).tray);
            // Grows in step with input.neighbours, so entry i of the outcome belongs to cell
            // from[i] even when some sides were skipped.
            from.push_back(next);
        }
        const SortOutcome outcome = Sorting::Classify(input);
        if (!outcome.relayout) return;
        // Neighbours first and the centre last, the order in which the bench lays out its trays.
        for (size_t i = 0; i < from.size(); ++i) Apply(from[i], outcome.neighbours[i]);
        Apply(center, outcome.center);
    }

private:
    BotView& board() { return out_.after; }

    void Apply(GridIndex index, const SortedTray& tray) {
        BotCell& cell = board().at(index);
        if (tray.Clears()) {
            // A cleared group is of one kind, so its first figure speaks for the whole group.
            const DrinkType kind = tray.figures.front().kind;
            ++out_.clears;
            const auto target = board().targets.find(kind);
            if (target != board().targets.end() && target->second > 0) ++out_.targetClears;
            // Counts one hit per key group, however many lock boxes are on the board.
            if (kind == DrinkType::Key && lockBoxes_) ++out_.obstacleHits;  // a key group opens a lock box
            for (GridIndex direction : kDirections) {
                const GridIndex next = Step(index, direction);
                // The box is counted but stays on the simulated board, so its cell does not become
                // free in the score.
                if (next.IsOnBoard() && board().at(next).obstacle == StuffType::Box) ++out_.obstacleHits;
            }
            if (cell.obstacle == StuffType::Grass) {
                ++out_.obstacleHits;
                // With the grass gone, a second clear on this cell during the same move does not
                // count it again.
                cell.obstacle = StuffType::None;
            }
            cell.tray.reset();
        } else if (tray.Empties()) {
            ++out_.emptied;
            cell.tray.reset();
        } else {
            cell.tray = SortTray{tray.Figures(), tray.Kinds()};
        }
    }

    BotOutcome& out_;
    bool lockBoxes_;
};

// Room for a double tray: two cells above each other in one column, neither holding a
// tray or a box (the desk's own test: grass and lock boxes do not count as taken).
bool RoomForPair(const BotView& view) {
    // Rows start at 1 because each step looks at the cell above as well.
    for (int c = 0; c < BotView::kColumns; ++c)
        for (int r = 1; r < BotView::kRows; ++r) {
            const BotCell& upper = view.cells[r - 1][c];
            const BotCell& lower = view.cells[r][c];
            if (!upper.tray && !lower.tray && upper.obstacle != StuffType::Box && lower.obstacle != StuffType::Box)
                return true;
        }
    return false;
}

const BotDeskTray* Find(const std::vector<BotDeskTray>& desk, int id) {
    for (const BotDeskTray& tray : desk)
        if (tray.id == id) return &tray;
    return nullptr;
}

}  // namespace

bool BotMoveChooser::TakesTray(const BotCell& cell) {
    // Grass is not tested here, so a grass cell takes a tray and counts as free.
    return !cell.tray && cell.obstacle != StuffType::Box && cell.obstacle != StuffType::LockBox;
}

// Lists moves in desk order, then by row, then by column; Choose settles ties by this order. A
// pair is listed once, under its upper half, with `cell` being the upper cell.
std::vector<BotMove> BotMoveChooser::Moves(const BotView& view) {
    std::vector<BotMove> moves;
    for (const BotDeskTray& tray : view.desk) {
        if (tray.type == TrayType::TwoOne) continue;  // moves with its upper half
        int partner = -1;
        if (tray.type == TrayType::TwoTwo) {
            for (const BotDeskTray& other : view.desk)
                if (other.type == TrayType::TwoOne) partner = other.id;
            // An upper half without its lower half on the desk cannot be moved.
            if (partner < 0) continue;
        }
        for (int r = 0; r < BotView::kRows; ++r)
            for (int c = 0; c < BotView::kColumns; ++c) {
                if (!TakesTray(view.cells[r][c])) continue;
                // The lower half needs the cell below, so a pair is never offered the last row.
                if (partner >= 0 && (r + 1 >= BotView::kRows || !TakesTray(view.cells[r + 1][c]))) continue;
                moves.push_back({tray.id, partner, {r, c}});
            }
    }
    return moves;
}

BotOutcome BotMoveChooser::Evaluate(const BotView& view, const BotMove& move) {
    BotOutcome out;
    Simulation simulation(view, out);
    const BotDeskTray* tray = Find(view.desk, move.trayId);
    // An unknown tray id ends here with the board unchanged and no scoring done.
    if (!tray) return out;
    if (move.partnerId < 0) {
        simulation.Drop(move.cell, tray->figures);
        simulation.Settle(move.cell);
    } else {
        // Both halves stand at once; the lower one sorts first, then the upper one.
        const GridIndex below{move.cell.row + 1, move.cell.column};
        const BotDeskTray* partner = Find(view.desk, move.partnerId);
        simulation.Drop(move.cell, tray->figures);
        simulation.Drop(below, partner ? partner->figures : tray->figures);
        // Both trays were dropped before this, so the lower hand-out already sees the upper tray
        // as a neighbour. If it clears or empties the upper tray, the next Settle finds no tray
        // and does nothing.
        simulation.Settle(below);
        simulation.Settle(move.cell);
    }
    BotView& after = out.after;
    // The trays just placed have to leave the desk before the pair check below, or a pair would
    // count as still waiting after its own move.
    std::erase_if(after.desk, [&](const BotDeskTray& t) { return t.id == move.trayId || t.id == move.partnerId; });
    for (int r = 0; r < BotView::kRows; ++r)
        for (int c = 0; c < BotView::kColumns; ++c) {
            const BotCell& cell = after.cells[r][c];
            if (TakesTray(cell)) ++out.freeCells;
            if (!cell.tray) continue;
            const std::set<DrinkType> kinds(cell.tray->figures.begin(), cell.tray->figures.end());
            // Counts the kinds beyond the first: a tray with three kinds adds 2, which costs 20
            // points.
            out.mixed += kinds.empty() ? 0 : static_cast<int>(kinds.size()) - 1;
            // Looking only right and below meets each pair of neighbouring cells once. A pair adds
            // at most one contact, however many kinds the two trays share.
            for (GridIndex direction : {GridIndex{0, 1}, GridIndex{1, 0}}) {
                const GridIndex next = Step({r, c}, direction);
                if (!next.IsOnBoard() || !after.at(next).tray) continue;
                const auto& other = after.at(next).tray->figures;
                if (std::any_of(other.begin(), other.end(), [&](DrinkType k) { return kinds.count(k) > 0; }))
                    ++out.contacts;
            }
        }
    const bool pairWaiting = std::any_of(after.desk.begin(), after.desk.end(),
                                         [](const BotDeskTray& t) { return t.type == TrayType::TwoTwo; });
    out.strandsPair = pairWaiting && !RoomForPair(after);
    // One target clear, 10 free cells, 3 contacts and 2 surplus kinds give 100 + 60 + 120 + 12 -
    // 20 = 272. With no free cell left, 5000 is taken off.
    out.score = kClear * out.clears + kTargetClear * out.targetClears + kObstacleHit * out.obstacleHits +
                kEmptied * out.emptied + kFreeCell * out.freeCells + kContact * out.contacts + kMixed * out.mixed +
                (out.strandsPair ? kStrandedPair : 0.0) + (out.freeCells == 0 ? kFullBench : 0.0);
    return out;
}

std::optional<BotMove> BotMoveChooser::Choose(const BotView& view) {
    std::optional<BotMove> best;
    double bestScore = 0.0;
    for (const BotMove& move : Moves(view)) {
        const double score = Evaluate(view, move).score;
        // The test for an empty `best` lets the first move in even with a negative score, so some
        // move is returned whenever one exists. The strict comparison keeps the earlier move on a
        // tie.
        if (!best || score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace game
