#pragma once
// The templates of the first-level guide and its helpers: "Dialog/GuideDialog" (the
// gliding hand over the whole screen), "Handle" (the bobbing pointer shown over a new
// prop, a HandleView) and "BlackMask" (the board's dark overlay, a BlackMask whose slot
// 0 covers the whole board and slot 1 the desk row beneath it).
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterGuideTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
