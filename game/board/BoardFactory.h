#pragma once
// Makes the board's scene objects: the cells and the figures. This plain form builds
// bare game objects carrying the board's components, which is all the board's logic
// needs; the game's scene presence derives from it to build them from their templates
// ("Grid", and each figure kind's name) with models, colliders and animations.
#include "engine/async/Task.h"
#include "game/data/DrinkType.h"

namespace game {

class Drink;
class Grid;
class Tray;

class BoardFactory {
public:
    virtual ~BoardFactory() = default;

    // A new cell object with its Grid component, as a root of the active scene.
    virtual engine::Task<Grid*> CreateGrid();
    // A new figure object of `kind` with its Drink component, as a child of `tray`.
    virtual Drink* CreateDrink(Tray& tray, DrinkType kind);
};

}  // namespace game
