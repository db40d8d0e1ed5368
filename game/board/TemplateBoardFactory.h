#pragma once
// Makes the board's objects from their templates: the cells through the pooled
// instantiation service ("Grid"; straight from the template when the service has not
// been started, as in previews), the figures from the template named after their kind,
// as children of their tray. A kind whose template is missing still gets a plain figure
// (logged), so the board's rules never lose a figure to a missing model.
#include "game/board/BoardFactory.h"

namespace game {

class TemplateBoardFactory : public BoardFactory {
public:
    engine::Task<Grid*> CreateGrid() override;
    Drink* CreateDrink(Tray& tray, DrinkType kind) override;
};

}  // namespace game
