#pragma once
// The prop bar of the battle screen and the rocket's column markers. BuildPropBar lays
// the bar along the bottom of the battle screen, under the desk: the refresh, hammer
// and rocket buttons (each with its lock and level, owned-count badge and price chip),
// and for aiming a tip picture and a close button. "ArrowGroup" is the rocket's row of
// column markers lying over the bench, one pressable strip with an arrow per column.
// "Handle" is the bobbing pointer (a HandleView) a button shows the first time its prop
// can be used: it lies on the button and, however high it bobs, never leaves it for the
// desk's trays just above the bar.
namespace engine {
class AssetRegistry;
class Transform;
}  // namespace engine

namespace game {
class UIPropView;
}

namespace game::content {

UIPropView* BuildPropBar(engine::Transform& parent);
void RegisterPropBarTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
