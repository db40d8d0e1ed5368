#pragma once
// The battle scene's level objects: the desk with its three slots and the battle
// controller wired to it, made in the active scene.
namespace game {
class BattleController;
}

namespace game::content {

struct BattleObjects {
    // Makes the objects and answers the controller (not yet started).
    static BattleController* Build();
};

}  // namespace game::content
