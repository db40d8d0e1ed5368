/*
 * Rebuilds the frame's draw lists from the engine's active components in one pass, filing each
 * component by its type. Mesh entries share ownership of their data, while sprites and particle
 * systems are held as raw pointers, so those entries are valid only while the components live.
 * Each Gather replaces the previous contents.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RenderList::Gather(Engine& engine) {
    meshes.clear();
    sprites.clear();
    particles.clear();
    light = Light::Defaults();
    worldBounds = Bounds{};
    bool haveLight = false;
    engine.ForEachActiveComponent([&](Component& c) {
        const int layer = c.gameObject().layer();
        if (auto* mr = dynamic_cast<MeshRenderer*>(&c)) {
            // Leaves only the lambda, so the walk goes on to the next component.
            if (!mr->mesh() || mr->mesh()->indices.empty()) return;
            mr->material();  // ensures one exists
            const glm::mat4 model = mr->transform().LocalToWorldMatrix();
            meshes.push_back({mr->mesh(), mr->sharedMaterial(), model, mr->castShadows(), layer, mr->shadowMesh()});
            const Bounds b = mr->mesh()->bounds().Transformed(model);
            if (!b.empty) {
                worldBounds.Add(b.min);
                worldBounds.Add(b.max);
            }
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(&c)) {
            if (sr->color().w > 0.0f) sprites.push_back({sr, sr->transform().LocalToWorldMatrix(), layer});
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(&c)) {
            if (!ps->particles().empty()) particles.push_back({ps, layer});
        } else if (auto* l = dynamic_cast<Light*>(&c)) {
            // The first light visited wins; with none, the defaults set above remain.
            if (!haveLight) light = l->settings();
            haveLight = true;
        }
    });
    // Sprites with orders 1, 0, 1 come out with the two 1s still in visiting order.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    });
}

}  // namespace engine
