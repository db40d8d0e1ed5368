#pragma once
// One figure on a tray: its kind and the cell of the tray that last held it on the board.
// Its object is a child of the tray that holds it.
#include "engine/core/Component.h"
#include "game/board/DrinkType.h"
#include "game/board/GridIndex.h"

namespace game {

class Drink : public engine::Component {
public:
    DrinkType Type() const { return type_; }
    void SetType(DrinkType type) { type_ = type; }

    // Written by every tray when it is placed and whenever it lays its figures out.
    GridIndex HomeIndex() const { return homeIndex_; }
    void SetHomeIndex(GridIndex index) { homeIndex_ = index; }

private:
    DrinkType type_ = DrinkType::Udon;
    GridIndex homeIndex_;
};

}  // namespace game
