#pragma once
// The battle scene's level objects: the scene component, the battle controller and the
// desk with its three slots, wired to one another. Built into a scene, the battle also
// gets its board stage (camera, light, drag surface) and a bench whose
// cells and figures come from their templates; built into the active scene (tools that
// bring their own board) it gets only the level objects.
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
