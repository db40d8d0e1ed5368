#pragma once
// Scenes that show one screen each over a plain backdrop, with sample player data, for
// looking at layouts (`critter-bench screenshot OUT.png --scene Preview/Start`):
// "Preview/Start", "Preview/Setting", "Preview/Language", "Preview/Victory",
// "Preview/Defeat", "Preview/Exit", "Preview/Revive", "Preview/Battle" (with its prop
// bar), "Preview/Aim" (the bar aiming the hammer) and "Preview/Guide" (the guide's hand
// over the board's stage). They register the screen templates they use.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterScreenPreviews(engine::AssetRegistry& assets);

}  // namespace game::content
