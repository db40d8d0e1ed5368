/*
 * Builds the cells of the play field, looks them up by row and column, and carries out the
 * exchange of figures around a tray that has landed. Classify takes a snapshot of the live figures
 * on the centre tray and its neighbours, gives their kinds to Sorting, and turns the positions in
 * the answer back into figure pointers. The neighbour queries go through GridAt, where an index
 * off the board becomes null. Reports under way are counted through a shared counter that the
 * reports keep alive themselves.
 */
#include "game/board/WorkBench.h"

#include "engine/core/GameObject.h"
#include "game/board/Drink.h"
#include "game/board/Sorting.h"
#include "game/board/Tray.h"

namespace game {
namespace {

// One bit per side lets a mask name any set of neighbours: trays on the right and left give 8 + 2
// = 10.
constexpr int kRight = 8, kBelow = 4, kLeft = 2, kAbove = 1;

struct Neighbour {
    int bit;
    int dRow;
    int dColumn;
};
// The order of this table is the order in which GetAllTrays lists the trays, and so the order in
// which Sorting receives them.
constexpr std::array<Neighbour, 4> kNeighbours{{{kRight, 0, 1}, {kBelow, 1, 0}, {kLeft, 0, -1}, {kAbove, -1, 0}}};

// Skips destroyed figures but keeps the order, so a position in the result is the same position in
// KindsOf of that result. Classify relies on this.
std::vector<Drink*> LiveDrinks(const Tray& tray) {
    std::vector<Drink*> out;
    for (const auto& d : tray.Drinks())
        if (d) out.push_back(d.Get());
    return out;
}

std::vector<DrinkType> KindsOf(const std::vector<Drink*>& drinks) {
    std::vector<DrinkType> kinds;
    for (const Drink* d : drinks) kinds.push_back(d->Type());
    return kinds;
}

}  // namespace

WorkBench::PendingReport::PendingReport(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }

WorkBench::PendingReport::~PendingReport() {
    // The count is null for a default or moved-from report, which has nothing to take off.
    if (count_) --*count_;
}

// Leaves the source without a counter, so its destructor takes nothing off and the report stays
// counted once.
WorkBench::PendingReport::PendingReport(PendingReport&& other) noexcept : count_(std::move(other.count_)) {}

WorkBench::PendingReport& WorkBench::PendingReport::operator=(PendingReport&& other) noexcept {
    if (this != &other) {
        // The report held so far ends here and must leave the count before the other one takes its
        // place.
        if (count_) --*count_;
        count_ = std::move(other.count_);
    }
    return *this;
}

WorkBench::WorkBench(std::shared_ptr<BoardFactory> factory)
    : factory_(factory ? std::move(factory) : std::make_shared<BoardFactory>()) {}

engine::Task<void> WorkBench::Init() {
    // GetPoint reads this static value, so it has to be set before the first cell is created.
    origin = _firstGridPos;
    // Building again (a new level on the same bench) replaces the old cells.
    for (auto& row : grids_)
        for (auto& cell : row)
            if (cell) engine::Destroy(&cell->gameObject());
    // Emptied before the first co_await, so a lookup made during the build finds null for a cell
    // that is not ready yet.
    grids_ = {};
    for (int row = 0; row < _row; ++row)
        for (int column = 0; column < _column; ++column)
            grids_[row][column] = co_await CreateAGrid({row, column});
}

engine::Task<Grid*> WorkBench::CreateAGrid(GridIndex index) {
    const glm::vec3 pos = GetPoint(index);
    Grid* grid = co_await factory_->CreateGrid();
    grid->transform().SetPosition(pos);
    grid->SetGridPos(pos);
    grid->Init(index);
    co_return grid;
}

glm::vec3 WorkBench::GetPoint(GridIndex index) {
    // Row 5, column 3 gives x = -3.19 + 3 * 2.125 = 3.185 and z = 3.891667 - 5 * 1.419985 =
    // -3.208258.
    return origin + _offsetX * static_cast<float>(index.column) + _offsetZ * static_cast<float>(index.row);
}

Grid* WorkBench::GridAt(GridIndex index) const {
    if (!index.IsOnBoard()) return nullptr;
    return grids_[index.row][index.column].Get();
}

Grid* WorkBench::GetGrid(GridIndex index, int dir) const { return GridAt({index.row + dir, index.column}); }

int WorkBench::GetAdjacentCount(GridIndex index) const {
    int mask = 0;
    for (const Neighbour& n : kNeighbours)
        if (Grid* grid = GridAt({index.row + n.dRow, index.column + n.dColumn}); grid && grid->GetTray())
            mask |= n.bit;
    return mask;
}

std::vector<Tray*> WorkBench::GetAllTrays(GridIndex index, int result) const {
    std::vector<Tray*> trays;
    for (const Neighbour& n : kNeighbours) {
        if (!(result & n.bit)) continue;
        if (Grid* grid = GridAt({index.row + n.dRow, index.column + n.dColumn}))
            if (Tray* tray = grid->GetTray()) trays.push_back(tray);
    }
    return trays;
}

bool WorkBench::CheckFull() const {
    for (const auto& row : grids_) {
        for (const auto& cell : row) {
            if (!cell) continue;  // a cell that is not there takes no tray
            const StuffBase* stuff = cell->GetStuff();
            const bool blocked =
                cell->GetTray() || (stuff && (stuff->Type() == StuffType::Box || stuff->Type() == StuffType::LockBox));
            if (!blocked) return false;
        }
    }
    // Also the answer while no cell has been built, since missing cells are skipped.
    return true;
}

void WorkBench::Classify(GridIndex index) {
    Grid* cell = GridAt(index);
    Tray* center = cell ? cell->GetTray() : nullptr;
    if (!center || center->IsLeaving()) return;
    const int mask = GetAdjacentCount(index);
    if (mask == 0) return;
    // A tray on its way out has had its group judged already; sorting it again would
    // judge and report that group a second time.
    std::vector<Tray*> neighbours = GetAllTrays(index, mask);
    std::erase_if(neighbours, [](const Tray* t) { return t->IsLeaving(); });

    std::vector<std::vector<Drink*>> before;  // neighbours first, the centre last
    // Positions in this input count live figures only, so the answer has to be looked up in
    // `before`, not in the trays' own lists.
    SortInput input;
    for (Tray* tray : neighbours) {
        before.push_back(LiveDrinks(*tray));
        input.neighbours.push_back({KindsOf(before.back()), tray->DrinkTypes()});
    }
    before.push_back(LiveDrinks(*center));
    input.center = {KindsOf(before.back()), center->DrinkTypes()};

    const SortOutcome outcome = Sorting::Classify(input);
    if (!outcome.relayout) return;

    auto drinksOf = [&](const SortedTray& sorted) {
        std::vector<Drink*> drinks;
        for (const SortedFigure& f : sorted.figures) {
            // The centre's snapshot sits behind those of the neighbours: with three neighbours it
            // is before[3].
            const size_t from = f.fromTray == Sorting::kCenter ? neighbours.size() : static_cast<size_t>(f.fromTray);
            drinks.push_back(before[from][static_cast<size_t>(f.fromPosition)]);
        }
        return drinks;
    };
    for (size_t i = 0; i < neighbours.size(); ++i) neighbours[i]->SetDrinks(drinksOf(outcome.neighbours[i]));
    center->SetDrinks(drinksOf(outcome.center));

    // Layout waits until the lists of all involved trays are replaced; otherwise a tray could be
    // laid out and judged while a figure it received still stood in another tray's list.
    for (Tray* tray : neighbours) tray->InternalSorting();
    center->InternalSorting();
}

Tray* WorkBench::GetMostTypeTray(DrinkType drinkType, const std::vector<Tray*>& allTray) {
    std::vector<std::vector<DrinkType>> kinds;
    for (const Tray* tray : allTray) kinds.push_back(KindsOf(LiveDrinks(*tray)));
    std::vector<const std::vector<DrinkType>*> lists;
    // Addresses are taken only once `kinds` has stopped growing, because growth would move its
    // elements and leave these pointers dangling.
    for (const auto& k : kinds) lists.push_back(&k);
    const int best = Sorting::MostHolding(drinkType, lists);
    return best < 0 ? nullptr : allTray[static_cast<size_t>(best)];
}

std::vector<DrinkType> WorkBench::SortByCount(const std::vector<DrinkType>& types,
                                              const std::vector<Drink*>& allDrinks) {
    return Sorting::SortByCount(types, KindsOf(allDrinks));
}

}  // namespace game
