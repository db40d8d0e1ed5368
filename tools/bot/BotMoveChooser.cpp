#include "tools/bot/BotMoveChooser.h"

#include <algorithm>

namespace game::tools {

namespace {

// The hand-out's neighbour order: right, below, left, above.
constexpr std::array<GridIndex, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

GridIndex Step(GridIndex index, GridIndex direction) {
    return {index.row + direction.row, index.column + direction.column};
}

// Weights of the score. A clear is worth far more than anything a drop can arrange, and
// losing the level outweighs everything.
constexpr double kClear = 100.0;
constexpr double kTargetProgress = 80.0;
constexpr double kObstacleHit = 40.0;
constexpr double kEmptied = 25.0;
constexpr double kFreeCell = 12.0;
constexpr double kReach = 6.0;
constexpr double kContact = 4.0;
constexpr double kMixed = -10.0;
constexpr double kStrandedPair = -1000.0;
constexpr double kFullBench = -5000.0;

// How many of the best drops are played on with the desk's next tray.
constexpr size_t kLookAheadBreadth = 16;

bool Asks(const BotView& view, DrinkType kind) {
    const auto it = view.targets.find(kind);
    return it != view.targets.end() && it->second > 0;
}

// What a drop changed on a working copy of the bench, so that it can be taken back: the
// chooser scores about a thousand drops per choice on one copy instead of copying the
// whole bench for each. Saved cells keep their storage from one drop to the next.
class UndoLog {
public:
    void Begin() {
        cellCount_ = 0;
        touched_ = 0;
        targets_.clear();
        desk_.clear();
    }

    // Call before a cell first changes.
    void SaveCell(const BotView& board, GridIndex index) {
        const unsigned bit = 1u << (index.row * BotView::kColumns + index.column);
        if (touched_ & bit) return;
        touched_ |= bit;
        if (cellCount_ == cells_.size()) cells_.emplace_back();
        cells_[cellCount_].index = index;
        cells_[cellCount_].cell = board.at(index);
        ++cellCount_;
    }
    void SaveTarget(DrinkType kind, int count) { targets_.push_back({kind, count}); }
    // A desk tray taken away from `position`.
    void SaveDesk(size_t position, BotDeskTray tray) { desk_.push_back({position, std::move(tray)}); }

    // Puts the bench back as it was at Begin.
    void Undo(BotView& board) {
        for (auto it = desk_.rbegin(); it != desk_.rend(); ++it)
            board.desk.insert(board.desk.begin() + static_cast<std::ptrdiff_t>(it->position), std::move(it->tray));
        for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) board.targets[it->kind] = it->count;
        for (size_t i = cellCount_; i-- > 0;) std::swap(board.at(cells_[i].index), cells_[i].cell);
        Begin();
    }

private:
    struct SavedCell {
        GridIndex index;
        BotCell cell;
    };
    struct SavedTarget {
        DrinkType kind;
        int count;
    };
    struct SavedDesk {
        size_t position;
        BotDeskTray tray;
    };
    std::vector<SavedCell> cells_;  // the first cellCount_ are in use
    size_t cellCount_ = 0;
    unsigned touched_ = 0;  // one bit per cell
    std::vector<SavedTarget> targets_;
    std::vector<SavedDesk> desk_;
};

// Plays a drop on `board`, counting what happens into `out`; with a log, every change is
// recorded so that it can be undone.
class Simulation {
public:
    Simulation(BotView& board, BotOutcome& out, UndoLog* log) : board_(board), out_(out), log_(log) {}

    void Drop(GridIndex cell, const std::vector<DrinkType>& figures) {
        Touch(cell).tray = SortTray::Of(figures);
    }

    // The hand-out for the tray on `center`, applied to the board.
    void Settle(GridIndex center) {
        BotCell& middle = board().at(center);
        if (!middle.tray) return;  // cleared or emptied by an earlier hand-out
        std::array<GridIndex, 4> from;
        size_t count = 0;
        bool shares = false;
        for (GridIndex direction : kDirections) {
            const GridIndex next = Step(center, direction);
            if (!next.IsOnBoard() || !board().at(next).tray) continue;
            from[count++] = next;
            const auto& theirs = board().at(next).tray->kinds;
            for (DrinkType kind : middle.tray->kinds)
                shares = shares || std::find(theirs.begin(), theirs.end(), kind) != theirs.end();
        }
        // The hand-out moves nothing unless a neighbour's kind list shares one of the
        // centre's kinds; most drops the bot tries end here, before any tray is copied.
        if (!shares) return;
        // Kept from drop to drop, so the copies reuse their storage.
        thread_local SortInput input;
        input.center = *middle.tray;
        input.neighbours.resize(count);
        for (size_t i = 0; i < count; ++i) input.neighbours[i] = *board().at(from[i]).tray;
        const SortOutcome outcome = Sorting::Classify(input);
        if (!outcome.relayout) return;
        for (size_t i = 0; i < count; ++i) Apply(from[i], outcome.neighbours[i]);
        Apply(center, outcome.center);
    }

private:
    BotView& board() { return board_; }

    BotCell& Touch(GridIndex index) {
        if (log_) log_->SaveCell(board_, index);
        return board_.at(index);
    }

    // One unit of `kind` met, when the round still asks for it.
    void Progress(DrinkType kind) {
        const auto it = board().targets.find(kind);
        if (it == board().targets.end() || it->second <= 0) return;
        if (log_) log_->SaveTarget(kind, it->second);
        --it->second;
        ++out_.targetProgress;
    }

    void Apply(GridIndex index, const SortedTray& tray) {
        if (tray.Clears()) {
            Clear(index, tray.figures.front().kind);
        } else if (tray.Empties()) {
            ++out_.emptied;
            Touch(index).tray.reset();
        } else {
            Touch(index).tray = SortTray{tray.Figures(), tray.Kinds()};
        }
    }

    // What a group of six does as it goes: it counts for its kind, hits the boxes beside
    // it, takes the grass under it, and a group of keys opens the nearest lock box.
    void Clear(GridIndex index, DrinkType kind) {
        ++out_.clears;
        Progress(kind);
        for (GridIndex direction : kDirections) {
            const GridIndex next = Step(index, direction);
            if (!next.IsOnBoard()) continue;
            if (board().at(next).obstacle != StuffType::Box) continue;
            BotCell& beside = Touch(next);
            ++out_.obstacleHits;
            if (--beside.hits > 0) continue;
            beside.obstacle = StuffType::None;
            Progress(DrinkType::Box);
        }
        if (board().at(index).obstacle == StuffType::Grass) {
            ++out_.obstacleHits;
            Touch(index).obstacle = StuffType::None;
            Progress(DrinkType::Grass);
        }
        if (kind == DrinkType::Key) OpenLockBoxNearest(index);
        Touch(index).tray.reset();
    }

    void OpenLockBoxNearest(GridIndex from) {
        std::optional<GridIndex> nearest;
        int best = 0;
        for (int r = 0; r < BotView::kRows; ++r)
            for (int c = 0; c < BotView::kColumns; ++c) {
                const BotCell& cell = board().cells[r][c];
                const int d = (r - from.row) * (r - from.row) + (c - from.column) * (c - from.column);
                if (cell.obstacle == StuffType::LockBox && (!nearest || d < best)) {
                    nearest = GridIndex{r, c};
                    best = d;
                }
            }
        if (!nearest) return;
        Touch(*nearest).obstacle = StuffType::None;
        ++out_.obstacleHits;
    }

    BotView& board_;
    BotOutcome& out_;
    UndoLog* log_;
};

// How many targets a clear on `index` would reach: the grass under it while grass is
// asked for, and every box beside it (a broken box frees its cell, and may be asked for).
int Goals(const BotView& view, GridIndex index) {
    int goals = view.at(index).obstacle == StuffType::Grass && Asks(view, DrinkType::Grass) ? 1 : 0;
    for (GridIndex direction : kDirections) {
        const GridIndex next = Step(index, direction);
        if (next.IsOnBoard() && view.at(next).obstacle == StuffType::Box) ++goals;
    }
    return goals;
}

// Room for a double tray: two cells above each other in one column, neither holding a
// tray or a box (the desk's own test: grass and lock boxes do not count as taken).
bool RoomForPair(const BotView& view) {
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

// The kinds a standing tray holds: how many distinct ones, and how many figures the most
// numerous kind has. Small and on the stack: the bot asks this of every cell of every
// drop it tries.
class TrayKinds {
public:
    explicit TrayKinds(const std::vector<DrinkType>& figures) {
        for (DrinkType kind : figures) {
            size_t i = 0;
            while (i < distinct_ && kinds_[i] != kind) ++i;
            if (i == distinct_) {
                kinds_[distinct_++] = kind;
                counts_[i] = 0;
            }
            most_ = std::max(most_, ++counts_[i]);
        }
    }

    int Distinct() const { return static_cast<int>(distinct_); }
    int MostOfOneKind() const { return most_; }
    bool Has(DrinkType kind) const { return std::find(kinds_.begin(), kinds_.begin() + distinct_, kind) != kinds_.begin() + distinct_; }

private:
    // A tray cannot hold more distinct kinds than the enumeration has values.
    std::array<DrinkType, kDrinkTypeNameCount> kinds_{};
    std::array<int, kDrinkTypeNameCount> counts_{};
    size_t distinct_ = 0;
    int most_ = 0;
};

// Plays `move` on `board` and scores the bench it leaves. The outcome's own `after` stays
// empty: `board` is the bench afterwards.
BotOutcome Play(BotView& board, const BotMove& move, UndoLog* log);

}  // namespace

bool BotMoveChooser::TakesTray(const BotCell& cell) {
    return !cell.tray && cell.obstacle != StuffType::Box && cell.obstacle != StuffType::LockBox;
}

std::vector<BotMove> BotMoveChooser::Moves(const BotView& view) {
    std::vector<BotMove> moves;
    for (const BotDeskTray& tray : view.desk) {
        if (tray.type == TrayType::TwoOne) continue;  // moves with its upper half
        int partner = -1;
        if (tray.type == TrayType::TwoTwo) {
            for (const BotDeskTray& other : view.desk)
                if (other.type == TrayType::TwoOne) partner = other.id;
            if (partner < 0) continue;
        }
        for (int r = 0; r < BotView::kRows; ++r)
            for (int c = 0; c < BotView::kColumns; ++c) {
                if (!TakesTray(view.cells[r][c])) continue;
                if (partner >= 0 && (r + 1 >= BotView::kRows || !TakesTray(view.cells[r + 1][c]))) continue;
                moves.push_back({tray.id, partner, {r, c}});
            }
    }
    return moves;
}

BotOutcome BotMoveChooser::Evaluate(const BotView& view, const BotMove& move) {
    BotView after = view;
    BotOutcome out = Play(after, move, nullptr);
    out.after = std::move(after);
    return out;
}

namespace {

BotOutcome Play(BotView& board, const BotMove& move, UndoLog* log) {
    BotOutcome out;
    Simulation simulation(board, out, log);
    const BotDeskTray* tray = Find(board.desk, move.trayId);
    if (!tray) return out;
    if (move.partnerId < 0) {
        simulation.Drop(move.cell, tray->figures);
        simulation.Settle(move.cell);
    } else {
        // Both halves stand at once; the lower one sorts first, then the upper one.
        const GridIndex below{move.cell.row + 1, move.cell.column};
        const BotDeskTray* partner = Find(board.desk, move.partnerId);
        simulation.Drop(move.cell, tray->figures);
        simulation.Drop(below, partner ? partner->figures : tray->figures);
        simulation.Settle(below);
        simulation.Settle(move.cell);
    }
    BotView& after = board;
    for (size_t i = 0; i < after.desk.size();) {
        const BotDeskTray& t = after.desk[i];
        if (t.id != move.trayId && t.id != move.partnerId) {
            ++i;
            continue;
        }
        if (log) log->SaveDesk(i, std::move(after.desk[i]));
        after.desk.erase(after.desk.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int r = 0; r < BotView::kRows; ++r)
        for (int c = 0; c < BotView::kColumns; ++c) {
            const BotCell& cell = after.cells[r][c];
            if (BotMoveChooser::TakesTray(cell)) ++out.freeCells;
            if (!cell.tray) continue;
            const TrayKinds kinds(cell.tray->figures);
            out.mixed += kinds.Distinct() == 0 ? 0 : kinds.Distinct() - 1;
            // The main kind is the most numerous one, so its count is the largest count.
            if (kinds.Distinct() > 0) out.reach += Goals(after, {r, c}) * kinds.MostOfOneKind();
            for (GridIndex direction : {GridIndex{0, 1}, GridIndex{1, 0}}) {
                const GridIndex next = Step({r, c}, direction);
                if (!next.IsOnBoard() || !after.at(next).tray) continue;
                const auto& other = after.at(next).tray->figures;
                if (std::any_of(other.begin(), other.end(), [&](DrinkType k) { return kinds.Has(k); })) ++out.contacts;
            }
        }
    const bool pairWaiting = std::any_of(after.desk.begin(), after.desk.end(),
                                         [](const BotDeskTray& t) { return t.type == TrayType::TwoTwo; });
    out.strandsPair = pairWaiting && !RoomForPair(after);
    out.gain = kClear * out.clears + kTargetProgress * out.targetProgress + kObstacleHit * out.obstacleHits +
               kEmptied * out.emptied;
    out.score = out.gain + kFreeCell * out.freeCells + kReach * out.reach + kContact * out.contacts +
                kMixed * out.mixed + (out.strandsPair ? kStrandedPair : 0.0) + (out.freeCells == 0 ? kFullBench : 0.0);
    return out;
}

}  // namespace

std::optional<BotMove> BotMoveChooser::Choose(const BotView& view) {
    struct Candidate {
        BotMove move;
        double gain;
        double score;
        int freeCells;
    };
    // Every drop is played on one working copy and taken back again.
    BotView working = view;
    UndoLog first;
    UndoLog second;
    std::vector<Candidate> candidates;
    for (const BotMove& move : Moves(view)) {
        const BotOutcome outcome = Play(working, move, &first);
        first.Undo(working);
        candidates.push_back({move, outcome.gain, outcome.score, outcome.freeCells});
    }
    if (candidates.empty()) return std::nullopt;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // The most promising drops are played on: what they gain now plus the best the desk's
    // next tray can make of the bench they leave. A drop after which the desk is empty
    // (the next batch is unknown) or the bench is full is judged as it stands.
    const size_t deep = std::min(candidates.size(), kLookAheadBreadth);
    const Candidate* best = nullptr;
    double bestValue = 0.0;
    for (size_t i = 0; i < deep; ++i) {
        const Candidate& candidate = candidates[i];
        double value = candidate.score;
        if (candidate.freeCells > 0) {
            Play(working, candidate.move, &first);
            std::optional<double> next;
            for (const BotMove& move : Moves(working)) {
                const double score = Play(working, move, &second).score;
                second.Undo(working);
                if (!next || score > *next) next = score;
            }
            first.Undo(working);
            if (next) value = candidate.gain + *next;
        }
        if (!best || value > bestValue) {
            best = &candidates[i];
            bestValue = value;
        }
    }
    return best->move;
}

}  // namespace game::tools
