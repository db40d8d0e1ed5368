/*
 * Builds the crate, grass and lock box meshes out of simple shapes and hangs them under an
 * obstacle's object. Each Add function keeps its finished meshes in function-local statics, so
 * geometry is built on first use and shared by later obstacles, while Attach gives each model a
 * Material of its own. Both crate looks start from Crate: WornCrate derives its colours and band
 * count from the hits left, and the lock box adds a padlock. The models' fronts face -z.
 */
#include "content/board/ObstacleModels.h"

#include <algorithm>
#include <map>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {
namespace {

using engine::MeshBuilder;

glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f)) { return glm::scale(glm::translate(glm::mat4(1.0f), p), s); }
glm::mat4 Turned(glm::vec3 p, float degreesAboutX) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(degreesAboutX), {1, 0, 0});
}
glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

void Attach(engine::Transform& parent, std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject* model = engine::GameObject::Create("Model", &parent);
    model->AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>());
}

glm::mat4 Tilted(glm::vec3 p, float degreesAboutZ, glm::vec3 size) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p), glm::radians(degreesAboutZ), {0, 0, 1}), size);
}

// A crate with `bands` iron bands across its front and top.
std::shared_ptr<engine::Mesh> Crate(glm::vec4 wood, glm::vec4 band, int bands) {
    MeshBuilder b;
    b.AddRoundedBox({1.8f, 1.0f, 1.16f}, 0.08f, {At({0, 0.5f, 0}), wood});
    for (int i = 0; i < bands; ++i) {
        // Spreads the bands evenly from x -0.6 to 0.6: two land on the ends, five at -0.6, -0.3,
        // 0, 0.3 and 0.6. A single band goes to the middle, since bands - 1 would then divide by
        // zero.
        const float x = bands == 1 ? 0.0f : -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(bands - 1);
        // Slightly larger than the wooden box (1.2 against 1.16 deep), so the iron stands proud of
        // the wood and the two never share a plane.
        b.AddBox({0.14f, 1.04f, 1.2f}, {At({x, 0.5f, 0}), band});
    }
    b.AddBox({1.84f, 0.12f, 1.2f}, {At({0, 0.5f, 0}), band});
    return b.Build();
}

// A crate that has taken blows: lighter, splintered wood with cracks across its front and
// top, the more the fewer hits it has left; its last stage is a loose, taped carton.
std::shared_ptr<engine::Mesh> WornCrate(int hitsLeft) {
    const float wear = static_cast<float>(5 - hitsLeft) / 4.0f;  // 0 fresh .. 1 about to break
    const glm::vec4 wood = glm::mix(Rgb(150, 96, 58), Rgb(236, 196, 132), wear);
    const glm::vec4 band = glm::mix(Rgb(92, 70, 60), Rgb(170, 130, 92), wear);
    MeshBuilder b;
    b.AddMesh(*Crate(wood, band, hitsLeft));
    const glm::vec4 crack = Rgb(70, 44, 30);
    // Zig-zag cracks: one more for every hit taken, on the front face and the lid.
    const glm::vec3 starts[] = {{-0.45f, 0.75f, 0}, {0.35f, 0.3f, 0}, {-0.1f, 0.55f, 0}, {0.6f, 0.7f, 0}};
    // Needs hitsLeft from 1 to 5, which AddBoxModel ensures by clamping: at 1 the loop draws four
    // cracks and uses up starts, at 5 it draws none.
    for (int i = 0; i < 5 - hitsLeft; ++i) {
        const glm::vec3 s = starts[i];
        for (int k = 0; k < 3; ++k) {
            const float dir = (k % 2 == 0) ? 35.0f : -35.0f;
            // Each piece steps right and down from the last. At z -0.59 and 0.03 thick it reaches
            // -0.605, just past the bands' face at -0.6, so a crack still shows where it crosses
            // iron.
            const glm::vec3 at{s.x + 0.09f * static_cast<float>(k), s.y - 0.12f * static_cast<float>(k), -0.59f};
            b.AddBox({0.05f, 0.17f, 0.03f}, {Tilted(at, dir, glm::vec3(1.0f)), crack});
            b.AddBox({0.05f, 0.03f, 0.2f}, {Tilted({s.x + 0.1f * static_cast<float>(k), 1.01f, -0.2f + 0.15f * static_cast<float>(k)}, 0.0f,
                                                   glm::vec3(1.0f)), crack});
        }
    }
    if (hitsLeft == 1)  // tape over the worst of it
        b.AddBox({1.0f, 0.14f, 0.03f}, {Tilted({0.15f, 0.45f, -0.6f}, -12.0f, glm::vec3(1.0f)), Rgb(250, 236, 190)});
    return b.Build();
}

}  // namespace

void AddBoxModel(engine::Transform& parent, int hitsLeft) {
    static std::map<int, std::shared_ptr<engine::Mesh>> looks;
    const int stage = std::clamp(hitsLeft, 1, 5);
    auto& mesh = looks[stage];
    // A stage asked for the first time gets a null entry from the map; mesh refers to that entry,
    // so assigning here fills the cache.
    if (!mesh) mesh = WornCrate(stage);
    Attach(parent, mesh);
}

void AddGrassModel(engine::Transform& parent) {
    static const auto mesh = [] {
        MeshBuilder b;
        const glm::vec4 greens[] = {Rgb(96, 176, 72), Rgb(120, 200, 90), Rgb(76, 150, 60)};
        int n = 0;
        // The limits lie 0.01 past the last step so that float rounding cannot drop a row: five
        // steps in x by four in z give 20 blades.
        for (float x = -0.8f; x <= 0.81f; x += 0.4f)
            for (float z = -0.45f; z <= 0.46f; z += 0.3f) {
                // (n * 7) % 3 runs 0, 1, 2 in step with n % 3, so the heights 0.22, 0.30 and 0.38
                // each keep one shade of green.
                const float h = 0.22f + 0.08f * static_cast<float>((n * 7) % 3);
                b.AddCone(0.09f, h, {At({x + 0.05f * ((n % 2) ? 1.0f : -1.0f), h / 2, z}), greens[n % 3]}, 8);
                ++n;
            }
        b.AddRoundedBox({1.9f, 0.04f, 1.22f}, 0.02f, {At({0, 0.02f, 0}), Rgb(110, 180, 80)});
        return b.Build();
    }();
    Attach(parent, mesh);
}

void AddLockBoxModel(engine::Transform& parent) {
    static const auto mesh = [] {
        MeshBuilder b;
        b.AddMesh(*Crate(Rgb(120, 132, 160), Rgb(80, 90, 120), 2));
        const glm::vec4 gold = Rgb(255, 196, 40);
        b.AddRoundedBox({0.46f, 0.4f, 0.16f}, 0.06f, {At({0, 0.5f, -0.64f}), gold});
        // The quarter turn about x stands the shackle upright, parallel to the crate's front.
        b.AddTorus(0.14f, 0.04f, {Turned({0, 0.76f, -0.64f}, 90.0f), gold});
        b.AddCylinder(0.05f, 0.1f, {Turned({0, 0.5f, -0.73f}, 90.0f), Rgb(60, 50, 40)});
        return b.Build();
    }();
    Attach(parent, mesh);
}

}  // namespace game::content
