#pragma once
// Scenes that show one screen each over a plain backdrop, with sample player data, for
// looking at layouts (`critter-bench screenshot OUT.png --scene Preview/Start`):
// "Preview/Start", "Preview/Setting", "Preview/Language", "Preview/Victory",
// "Preview/Defeat", "Preview/Exit", "Preview/Revive" and "Preview/Battle". They
// register the screen templates they use.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterScreenPreviews(engine::AssetRegistry& assets);

}  // namespace game::content
