/*
 * Builds each object and its component in one step; kind only names the figure's object here, so
 * Drink::Type stays Udon until SetType is called.
 */
#include "game/board/BoardFactory.h"

#include "engine/core/GameObject.h"
#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"

namespace game {

engine::Task<Grid*> BoardFactory::CreateGrid() {
    co_return engine::GameObject::Create("Grid")->AddComponent<Grid>();
}

Drink* BoardFactory::CreateDrink(Tray& tray, DrinkType kind) {
    return engine::GameObject::Create(EnumName(kind), &tray.transform())->AddComponent<Drink>();
}

}  // namespace game
