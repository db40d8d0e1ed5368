#pragma once
// What the board needs from the level that plays on it. The battle controller implements
// this; every tray holds one and reaches the work bench through it. These six members
// are the board's whole view of its level.
#include "game/data/DrinkType.h"
#include "game/board/GridIndex.h"

namespace game {

class WorkBench;

class IBoardController {
public:
    virtual ~IBoardController() = default;

    // The level's work bench (absent while the level is being built).
    virtual WorkBench* GetWorkBench() = 0;
    // While set, presses on trays are ignored.
    virtual bool IsPause() const = 0;
    // The desk's tray `id` has just been placed on `index`; sorting runs from here.
    virtual void DeskReduce(GridIndex index, int id) = 0;
    // The desk's tray `id` was placed but destroyed (a prop struck it) before it could
    // report: nothing sorts from it, yet it has left the desk all the same.
    virtual void DeskTrayLost(int id) = 0;
    // A group of six figures of `kind` has been cleared.
    virtual void OnSomeTypeRemove(DrinkType kind) = 0;
    // The same cleared group, with the cell of its first figure (keys open lock boxes).
    virtual void OnOpenBox(DrinkType kind, GridIndex index) = 0;
};

}  // namespace game
