#pragma once
// A small scene to look at the renderer with before the game's own scenes exist: a
// lit bench of cells on a table, a few animal figures (one highlighted), a world
// sprite and a confetti burst. Registered under the address "Demo".
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterDemoScene(engine::AssetRegistry& assets);

}  // namespace game::content
