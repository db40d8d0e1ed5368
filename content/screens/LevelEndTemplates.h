#pragma once
// The templates of the dialogs that close a level: "Dialog/GameEndDialog",
// "Dialog/ExitGameDialog", "Dialog/ReviveDialog".
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterLevelEndTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
