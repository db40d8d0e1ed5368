#pragma once
// The names of the game's scenes, as the scene loader and the build list know them.
namespace game {

struct SceneDefines {
    static constexpr const char* Launch = "Launch";
    static constexpr const char* Hall = "Hall";
    static constexpr const char* Battle = "Battle";
};

}  // namespace game
