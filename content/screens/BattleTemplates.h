#pragma once
// The templates of the battle screen: "Dialog/BattleDialog" (level, coins, round
// progress, the targets panel and the home button), "Target" (one target icon) and
// the figure kinds' icons "icon_animal_<IconId>".
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterBattleTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
