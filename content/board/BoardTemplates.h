#pragma once
// The board's templates: the cell "Grid", the tray "Tray" and the pair carrier
// "DoubleTrayBottom", the effects "Bang",
// "ConfettiDirectionalRainbow", "Smoke" and "FireFloorTrail", and "PlayField" (the
// table under the bench with the drag surface on the layer "Ray"); registering them
// registers the figures of FigureTemplates too. The obstacles' templates are the
// level's (their looks are in ObstacleModels).
//
// Geometry the dragging relies on: a cell's box collider lies on "Grid", tagged
// "GridItem", its top at the cell's position; a tray's collider is on its root, and its
// ray point sits at its centre, so the ray down from a carried tray meets the cell under
// it; the drag surface spans the bench and the desk at the height of the cells.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterBoardTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
