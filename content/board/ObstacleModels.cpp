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

// A crate with `bands` iron bands across its front and top.
std::shared_ptr<engine::Mesh> Crate(glm::vec4 wood, glm::vec4 band, int bands) {
    MeshBuilder b;
    b.AddRoundedBox({1.8f, 1.0f, 1.16f}, 0.08f, {At({0, 0.5f, 0}), wood});
    for (int i = 0; i < bands; ++i) {
        const float x = bands == 1 ? 0.0f : -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(bands - 1);
        b.AddBox({0.14f, 1.04f, 1.2f}, {At({x, 0.5f, 0}), band});
    }
    b.AddBox({1.84f, 0.12f, 1.2f}, {At({0, 0.5f, 0}), band});
    return b.Build();
}

}  // namespace

void AddBoxModel(engine::Transform& parent, int hitsLeft) {
    static std::map<int, std::shared_ptr<engine::Mesh>> looks;
    const int bands = std::clamp(hitsLeft, 1, 5);
    auto& mesh = looks[bands];
    if (!mesh) mesh = Crate(Rgb(200, 140, 80), Rgb(120, 84, 56), bands);
    Attach(parent, mesh);
}

void AddGrassModel(engine::Transform& parent) {
    static const auto mesh = [] {
        MeshBuilder b;
        const glm::vec4 greens[] = {Rgb(96, 176, 72), Rgb(120, 200, 90), Rgb(76, 150, 60)};
        int n = 0;
        for (float x = -0.8f; x <= 0.81f; x += 0.4f)
            for (float z = -0.45f; z <= 0.46f; z += 0.3f) {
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
        b.AddTorus(0.14f, 0.04f, {Turned({0, 0.76f, -0.64f}, 90.0f), gold});
        b.AddCylinder(0.05f, 0.1f, {Turned({0, 0.5f, -0.73f}, 90.0f), Rgb(60, 50, 40)});
        return b.Build();
    }();
    Attach(parent, mesh);
}

}  // namespace game::content
