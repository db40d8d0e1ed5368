#pragma once
// The level's object templates: the obstacles ("Box", "Grass", "LockBox", addressed by
// their kind's name) and the props' animated objects ("HammerAnimObject",
// "RocketAnimObject").
namespace engine {
class AssetRegistry;
}

namespace game::content {

struct LevelTemplates {
    // The most hits a box of the shipped layouts takes; a box has one look per hit.
    static constexpr int kBoxStages = 5;

    static void RegisterAll(engine::AssetRegistry& assets);
};

}  // namespace game::content
