/*
 * Turns templates into cells and figures, and differs in how it treats a failure. A cell that
 * cannot be made throws, since the caller gets no substitute, while a figure falls back to the
 * base factory. Both paths accept a made object only when it carries the expected component.
 */
#include "game/board/TemplateBoardFactory.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstInstance.h"

namespace game {

engine::Task<Grid*> TemplateBoardFactory::CreateGrid() {
    engine::Ref<Grid> grid;
    if (InstInstance::IsReady()) {
        auto loading = InstInstance::Instantiate<Grid>("Grid");  // not inside the co_await (g++ 12)
        grid = co_await loading;
    } else if (TemplatePtr cell = AssetLoader::Instance().GetObjectTemplate("Grid")) {
        // Tools that run without the game's start-up (previews) build the cell directly.
        if (engine::GameObject* made = cell->Instantiate()) grid = made->GetComponent<Grid>();
    }
    // Reached from either path: no service and no template, or an object without a Grid component.
    if (!grid) throw std::runtime_error("the cell template \"Grid\" made no cell");
    co_return grid.Get();
}

Drink* TemplateBoardFactory::CreateDrink(Tray& tray, DrinkType kind) {
    const std::string name(EnumName(kind));
    if (TemplatePtr figure = AssetLoader::Instance().GetObjectTemplate(name))
        if (engine::GameObject* made = figure->Instantiate(&tray.transform())) {
            if (Drink* drink = made->GetComponent<Drink>()) return drink;
            // The unusable object is already a child of the tray, so it is removed before the
            // plain figure takes its place.
            engine::Destroy(made);
        }
    engine::log::Error("figure template '{}' is missing or has no figure; a plain one stands in", name);
    return BoardFactory::CreateDrink(tray, kind);
}

}  // namespace game
