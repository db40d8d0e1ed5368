#pragma once
// The templates of the battle screen: "Dialog/BattleDialog" (level, coins, round
// progress, the targets panel, the home button and the prop bar), "Target" (one target
// icon), the rocket's "ArrowGroup" and the figure kinds' icons "icon_animal_<IconId>".
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterBattleTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
