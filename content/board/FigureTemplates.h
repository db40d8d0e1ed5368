#pragma once
// The figures' templates, one per kind, addressed by the kind's name ("Udon" ... "Key"):
// a little animal built from rounded primitives, each kind with its own colour and its
// own silhouette (ears, beak, trunk, tail), so players who cannot tell the colours apart
// still can tell the animals. Each has its Drink, its animation controller on a state
// machine with the idle variants and the victory hop, and a swaying head (and tail).
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterFigureTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
