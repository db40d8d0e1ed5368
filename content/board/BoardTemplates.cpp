#include "content/board/BoardTemplates.h"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/board/FigureLook.h"
#include "content/board/FigureTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/DoubleTrayBottom.h"
#include "game/board/EffectBase.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"

namespace game::content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;

glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f)) { return glm::scale(glm::translate(glm::mat4(1.0f), p), s); }
glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Sizes: cells stand 2.125 apart in x and 1.42 in z; a tray's six slots span 1.32 by 0.66.
constexpr glm::vec3 kCellSize{2.0f, 0.12f, 1.32f};
constexpr glm::vec3 kTraySize{1.96f, 0.14f, 1.22f};
// Quarter-circle steps on the cells' and trays' rounded edges: their radii are a few
// pixels on screen, where two steps look as round as more, and every triangle costs
// a software rasteriser its setup.
constexpr int kSmallRoundSteps = 2;

GameObject* Model(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, glm::vec4 color) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
    return g;
}

// The flat stage the pieces stand on (the board, the desk, the cells): lit per vertex,
// which is the same on its flat faces and spares the shading of most of the screen's
// pixels, and throwing no shadow of its own.
GameObject* StageModel(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                       glm::vec4 color) {
    GameObject* g = Model(name, parent, std::move(mesh), color);
    auto* renderer = g->GetComponent<engine::MeshRenderer>();
    renderer->material().vertexLit = true;
    renderer->SetCastShadows(false);
    return g;
}

GameObject* BuildGrid(engine::Transform* parent) {
    static const auto floor = MeshBuilder().AddRoundedBox(kCellSize, 0.1f, {At({0, -kCellSize.y / 2, 0})}, kSmallRoundSteps).Build();
    static const auto glow =
        MeshBuilder().AddTorus(0.78f, 0.07f, {At({0, 0.02f, 0}, {1.15f, 1.0f, 0.75f})}).Build();
    GameObject* root = GameObject::Create("Grid", parent);
    root->SetLayer(engine::Layers::Grid);
    root->SetTag(BoardSceneKit::kCellTag);
    auto* grid = root->AddComponent<Grid>();
    grid->colors = {Rgb(250, 238, 216), Rgb(255, 206, 104)};  // cream; warm gold under a hovering tray
    GameObject* stay = StageModel("Stay", &root->transform(), floor, grid->colors[0]);
    grid->stay = stay->GetComponent<engine::MeshRenderer>();
    GameObject* effect = Model("Effect", &root->transform(), glow, Rgb(255, 240, 150, 0.85f));
    effect->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    effect->SetActive(false);
    grid->effect = effect;
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, -0.15f, 0.0f});
    box->SetSize({2.1f, 0.3f, 1.4f});
    return root;
}

// `roundSteps` on each rounded edge: the picture's two, or one for the shadow map,
// where the edges' radii are two texels at most.
std::shared_ptr<engine::Mesh> TrayMesh(int roundSteps) {
    MeshBuilder b;
    const glm::vec4 wood = Rgb(222, 170, 116), rim = Rgb(168, 108, 64);
    b.AddRoundedBox(kTraySize, 0.07f, {At({0, kTraySize.y / 2, 0}), wood}, roundSteps);
    for (float side : {-1.0f, 1.0f}) {
        b.AddRoundedBox({kTraySize.x, 0.12f, 0.08f}, 0.04f, {At({0, 0.18f, side * (kTraySize.z / 2 - 0.04f)}), rim},
                        roundSteps);
        b.AddRoundedBox({0.08f, 0.12f, kTraySize.z}, 0.04f, {At({side * (kTraySize.x / 2 - 0.04f), 0.18f, 0}), rim},
                        roundSteps);
    }
    return b.Build();
}

// The lid box that closes over a full tray before it flies away, tall enough to hide
// the figures that are still hopping for joy inside.
constexpr float kPackBoxHeight = 1.25f;

GameObject* BuildPackBox(engine::Transform& tray) {
    static const auto walls = [] {
        MeshBuilder b;
        const glm::vec4 card = Rgb(214, 168, 110);
        for (float side : {-1.0f, 1.0f}) {
            b.AddBox({2.02f, kPackBoxHeight, 0.05f}, {At({0, kPackBoxHeight / 2, side * 0.64f}), card});
            b.AddBox({0.05f, kPackBoxHeight, 1.3f}, {At({side * 1.0f, kPackBoxHeight / 2, 0}), card});
        }
        return b.Build();
    }();
    static const auto lid = [] {
        MeshBuilder b;
        b.AddRoundedBox({2.1f, 0.1f, 1.38f}, 0.04f, {At({0, 0, 0}), Rgb(230, 90, 80)});
        b.AddBox({0.3f, 0.12f, 1.4f}, {At({0, 0.01f, 0}), Rgb(255, 220, 110)});
        return b.Build();
    }();
    GameObject* box = Model("PackBox", &tray, walls, glm::vec4(1.0f));
    GameObject* lidObject = Model("Lid", &box->transform(), lid, glm::vec4(1.0f));
    lidObject->transform().SetLocalPosition({0.0f, kPackBoxHeight + 0.05f, 0.0f});
    auto* animator = box->AddComponent<engine::Animator>();
    // The lid drops from above and lands with a little bounce.
    animator->AddState({.name = "Close", .length = 0.5f, .pose = [](GameObject& g, float t) {
                            engine::Transform* l = g.transform().Find("Lid");
                            if (!l) return;
                            const float k = t / 0.5f;
                            const float drop = (1.0f - k) * (1.0f - k) * 1.6f;
                            l->SetLocalPosition({0.0f, kPackBoxHeight + 0.05f + drop, 0.0f});
                        }});
    box->SetActive(false);
    return box;
}

GameObject* BuildTray(engine::Transform* parent) {
    static const auto mesh = TrayMesh(kSmallRoundSteps);
    static const auto shadowMesh = TrayMesh(1);
    GameObject* root = GameObject::Create("Tray", parent);
    auto* tray = root->AddComponent<Tray>();
    GameObject* model = Model("Model", &root->transform(), mesh, glm::vec4(1.0f));
    model->GetComponent<engine::MeshRenderer>()->SetShadowMesh(shadowMesh);
    auto& look = model->GetComponent<engine::MeshRenderer>()->material();
    look.outlineColor = Rgb(255, 20, 147);
    look.outlineWidth = 4.0f;
    tray->outlines.push_back(model->GetComponent<engine::MeshRenderer>());
    GameObject* rayPoint = GameObject::Create("RayPoint", &root->transform());
    rayPoint->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    tray->rayPoint = rayPoint;
    GameObject* pack = BuildPackBox(root->transform());
    tray->packBox = pack;
    tray->boxAnimator = pack->GetComponent<engine::Animator>();
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 0.35f, 0.0f});
    box->SetSize({2.0f, 0.7f, 1.3f});
    return root;
}

GameObject* BuildDoubleTrayBottom(engine::Transform* parent) {
    static const auto board = MeshBuilder()
                                  .AddRoundedBox({2.16f, 0.1f, 2.76f}, 0.05f, {At({0, -0.06f, 0}), Rgb(120, 170, 220)})
                                  .AddBox({0.5f, 0.04f, 0.5f}, {At({0, 0.0f, 0}), Rgb(255, 255, 255)})
                                  .Build();
    GameObject* root = Model("DoubleTrayBottom", parent, board, glm::vec4(1.0f));
    root->AddComponent<DoubleTrayBottom>();
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 0.35f, 0.0f});
    box->SetSize({2.2f, 0.8f, 2.9f});
    return root;
}

// An effect of one or more particle layers, all started together by its EffectBase.
GameObject* Effect(const char* name, engine::Transform* parent, std::vector<engine::ParticleSettings> layers, float duration) {
    GameObject* root = GameObject::Create(name, parent);
    auto* effect = root->AddComponent<EffectBase>();
    effect->duration = duration;
    for (engine::ParticleSettings& settings : layers) {
        settings.playOnAwake = false;  // played by its caller once it is in place
        GameObject::Create("Particles", &root->transform())->AddComponent<engine::ParticleSystem>(std::move(settings));
    }
    effect->CollectParticles();
    return root;
}

// A cleared occupant's pop: a soft cream puff under quick golden sparks.
std::vector<engine::ParticleSettings> BangLayers() {
    auto puff = engine::ParticleSettings::Smoke();
    puff.duration = 0.1f;
    puff.burstCount = 10;
    puff.rate = 0.0f;
    puff.lifetime = {0.4f, 0.7f};
    puff.speed = {1.0f, 2.2f};
    puff.size = {0.35f, 0.55f};
    puff.endSizeScale = 1.8f;
    puff.gravity = {0.0f, 0.5f, 0.0f};
    puff.drag = 4.0f;
    puff.spreadDegrees = 180.0f;
    puff.colors = {Rgb(255, 248, 230, 0.9f), Rgb(255, 236, 200, 0.8f)};
    auto sparks = engine::ParticleSettings::Burst(Rgb(255, 214, 90));
    sparks.burstCount = 30;
    sparks.speed = {3.0f, 6.0f};
    sparks.size = {0.07f, 0.14f};
    sparks.gravity = {0.0f, -3.0f, 0.0f};
    sparks.colors = {Rgb(255, 214, 90), Rgb(255, 250, 220), Rgb(255, 160, 70)};
    sparks.seed = 7;
    return {puff, sparks};
}

// Paper confetti thrown up and over, in every kind's colour, tumbling as it falls.
engine::ParticleSettings ConfettiLayer() {
    auto confetti = engine::ParticleSettings::Confetti();
    confetti.burstCount = 80;
    confetti.spreadDegrees = 50.0f;
    confetti.size = {0.09f, 0.16f};
    confetti.colors.clear();
    for (int kind = 0; kind < 7; ++kind) confetti.colors.push_back(FigureColor(static_cast<DrinkType>(kind)));
    confetti.colors.push_back(Rgb(255, 255, 255));
    return confetti;
}

// The glowing trail of a cleared group flying to its target icon; the tip tints it in
// the kind's colour.
engine::ParticleSettings TrailLayer() {
    auto trail = engine::ParticleSettings::Trail(glm::vec4(1.0f));
    trail.rate = 70.0f;
    trail.lifetime = {0.3f, 0.6f};
    trail.speed = {0.1f, 0.5f};
    trail.size = {0.16f, 0.3f};
    trail.endSizeScale = 0.15f;
    trail.radius = 0.08f;
    return trail;
}

GameObject* BuildPlayField(engine::Transform* parent) {
    // The bench's board and the desk in front of it are two meshes: the renderer looks
    // up the shadow map only for a mesh a shadow can reach, and the trays waiting on
    // the desk need not make the whole board pay for it.
    static const auto board =
        MeshBuilder().AddRoundedBox({9.6f, 0.6f, 9.4f}, 0.25f, {At({0, -0.3f, 0.34f}), Rgb(236, 196, 150)}).Build();
    static const auto desk =
        MeshBuilder().AddRoundedBox({9.2f, 0.5f, 2.6f}, 0.2f, {At({0, -0.25f, -5.6f}), Rgb(214, 170, 124)}).Build();
    GameObject* root = StageModel("PlayField", parent, board, glm::vec4(1.0f));
    StageModel("Desk", &root->transform(), desk, glm::vec4(1.0f));
    GameObject* surface = GameObject::Create("DragSurface", &root->transform());
    surface->SetLayer(engine::Layers::Ray);
    surface->transform().SetLocalPosition({0.0f, 0.42f, -1.0f});
    surface->AddComponent<engine::PlaneCollider>()->SetSize({40.0f, 40.0f});
    return root;
}

}  // namespace

void RegisterBoardTemplates(engine::AssetRegistry& assets) {
    RegisterFigureTemplates(assets);
    assets.RegisterTemplate("Grid", BuildGrid);
    assets.RegisterTemplate("Tray", BuildTray);
    assets.RegisterTemplate("DoubleTrayBottom", BuildDoubleTrayBottom);
    assets.RegisterTemplate("PlayField", BuildPlayField);
    assets.RegisterTemplate("Bang", [](engine::Transform* p) { return Effect("Bang", p, BangLayers(), 1.0f); });
    assets.RegisterTemplate("ConfettiDirectionalRainbow", [](engine::Transform* p) {
        return Effect("ConfettiDirectionalRainbow", p, {ConfettiLayer()}, 2.0f);
    });
    assets.RegisterTemplate("Smoke", [](engine::Transform* p) {  // the hammer's and rocket's dust, a key's puff
        auto smoke = engine::ParticleSettings::Smoke();
        smoke.burstCount = 10;
        smoke.colors = {Rgb(244, 240, 236, 0.9f), Rgb(226, 220, 214, 0.8f)};
        return Effect("Smoke", p, {smoke}, 1.5f);
    });
    assets.RegisterTemplate("FireFloorTrail", [](engine::Transform* p) {
        return Effect("FireFloorTrail", p, {TrailLayer()}, 1.2f);
    });
}

}  // namespace game::content
