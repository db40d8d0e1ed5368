#pragma once
// The templates of the tip dialog ("Dialog/WinTipDialog": the "+1" group with the
// animal's icon, the glow and the white flash) and of the scene's tip banner
// ("TipManager": a rounded plate with one centred line of text, faded as a whole).
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterWinTipTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
