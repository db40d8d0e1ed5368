#pragma once
// The obstacles' looks, added under an obstacle's object by its template: a wooden
// crate (one look per hit it still takes: the more hits, the more iron bands and the
// darker the wood; every hit taken adds a crack, and the last stage is taped), a patch
// of grass, and a steel crate with a golden padlock. Each sits on the cell's floor,
// centred on its object.
namespace engine {
class Transform;
}

namespace game::content {

void AddBoxModel(engine::Transform& parent, int hitsLeft);
void AddGrassModel(engine::Transform& parent);
void AddLockBoxModel(engine::Transform& parent);

}  // namespace game::content
