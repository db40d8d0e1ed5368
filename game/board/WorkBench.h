#pragma once
// The play field of a level: 6 rows by 4 columns of cells, built once when the level
// starts and kept for the whole level. It answers where a cell stands, which neighbours
// hold trays and whether any cell is still free for a tray, and it runs the hand-out of
// figures when a tray lands (Classify), applying Sorting's answer to the real trays.
//
// Row 0 is the far edge, row 5 the player's side; column 0 is on the left. Neighbours
// are listed right, below, left, above; in a neighbour mask they are 8, 4, 2 and 1.
//
// The bench also knows whether it has settled: a landing is reported to the level a
// moment after the drop, and a cleared group well after it is judged. While any such
// report is on its way the bench has not settled, and the level judges no defeat on it
// (the report may free a cell or meet the last target).
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/board/BoardFactory.h"
#include "game/data/DrinkType.h"
#include "game/board/Grid.h"
#include "game/board/GridIndex.h"

namespace game {

class Drink;
class Tray;

class WorkBench {
public:
    static constexpr int _row = 6;
    static constexpr int _column = 4;
    static constexpr glm::vec3 _firstGridPos{-3.19f, 0.42f, 3.891667f};
    static constexpr glm::vec3 _offsetX{2.125f, 0.0f, 0.0f};
    static constexpr glm::vec3 _offsetZ{0.0f, 0.0f, -1.419985f};
    // Where cell (0, 0) stands; every cell position is computed from it.
    static inline glm::vec3 origin = _firstGridPos;

    using GridArray = std::array<std::array<engine::Ref<Grid>, _column>, _row>;

    // `factory` makes the cells and figures; a null one makes plain objects.
    explicit WorkBench(std::shared_ptr<BoardFactory> factory = nullptr);

    // Builds the 24 cells one after another, row by row.
    engine::Task<void> Init();
    engine::Task<Grid*> CreateAGrid(GridIndex index);

    static glm::vec3 GetPoint(GridIndex index);

    const GridArray& Grids() const { return grids_; }
    // The cell at `index`; null outside the bench or before it is built.
    Grid* GridAt(GridIndex index) const;
    // The cell `dir` rows from `index` in the same column; null outside the bench.
    Grid* GetGrid(GridIndex index, int dir) const;
    // Mask of the neighbours that hold a tray (obstacles do not count).
    int GetAdjacentCount(GridIndex index) const;
    // The trays of the neighbours named in `result`, in the order right, below, left, above.
    std::vector<Tray*> GetAllTrays(GridIndex index, int result) const;
    // True when no cell is left where a tray could still go: every cell holds a tray, a
    // box or a lock box (grass takes trays).
    bool CheckFull() const;

    // Hands the figures of the tray on `index` and of its neighbours out again and lays
    // every involved tray out. Trays already leaving the board take no part.
    void Classify(GridIndex index);
    // The tray holding most figures of `drinkType`, the earliest on a tie; null for none.
    static Tray* GetMostTypeTray(DrinkType drinkType, const std::vector<Tray*>& allTray);
    // The kinds of `allDrinks`, most numerous first, ties by smaller value, keeping only
    // those `types` lists.
    static std::vector<DrinkType> SortByCount(const std::vector<DrinkType>& types,
                                              const std::vector<Drink*>& allDrinks);

    BoardFactory& Factory() { return *factory_; }

    // Held by a report on its way to the level for as long as it is; the bench counts
    // the live ones. Outliving the bench is harmless; a default one counts for no bench.
    class PendingReport {
    public:
        PendingReport() = default;
        explicit PendingReport(std::shared_ptr<int> count);
        ~PendingReport();
        PendingReport(PendingReport&& other) noexcept;
        PendingReport& operator=(PendingReport&& other) noexcept;
        PendingReport(const PendingReport&) = delete;
        PendingReport& operator=(const PendingReport&) = delete;

    private:
        std::shared_ptr<int> count_;
    };
    PendingReport HoldReport() { return PendingReport(pending_); }
    // True when no landing or clear is still to be reported.
    bool Settled() const { return *pending_ == 0; }

private:
    std::shared_ptr<BoardFactory> factory_;
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    GridArray grids_;
};

}  // namespace game
