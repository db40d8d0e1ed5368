#pragma once
// The templates of the first-level guide and its mask: "Dialog/GuideDialog" (the gliding
// hand over the whole screen) and "BlackMask" (the board's dark overlay, a BlackMask
// whose slot 0 covers the whole board and slot 1 the desk row beneath it), which the
// prop bar's aiming lays over the board as well.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterGuideTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
