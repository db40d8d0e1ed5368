#pragma once
// "BoardSandbox": a scene to play with the board on its own, without the level around
// it — a dealt bench with a few trays, a box, grass and a lock box, and a desk of three
// trays that refills when it is empty. Placing a tray sorts the figures as in a level;
// cleared groups are only logged. For looking at the board's models and motion
// (`critter-bench screenshot --scene BoardSandbox`) and for trying the dragging by hand.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterBoardSandbox(engine::AssetRegistry& assets);

}  // namespace game::content
