#pragma once
// The battle scene's level objects: the scene component, the battle controller and the
// desk with its three slots, wired to one another.
namespace engine {
class Scene;
}

namespace game {
class BattleController;
}

namespace game::content {

struct BattleObjects {
    // Makes the objects in `scene` (the active scene when null) and answers the
    // controller, not yet started.
    static BattleController* Build(engine::Scene* scene = nullptr);
};

}  // namespace game::content
