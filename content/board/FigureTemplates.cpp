#include "content/board/FigureTemplates.h"

#include "content/board/FigureLook.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/AnimationController.h"
#include "game/board/Drink.h"
#include "game/data/DrinkType.h"
#include "game/board/EnAnimationType.h"
#include "game/board/SwayBone.h"

namespace game::content {
namespace {

using engine::GameObject;
using engine::MeshBuilder;

// Steps around, and from pole to pole, for the figures' round parts.
struct Steps {
    int around, rings, capsuleRings;                 // bodies and heads
    int smallAround, smallRings, smallCapsuleRings;  // ears, feet, tails, snouts (radius at most 0.11)
    int dotAround, dotRings;                         // eyes, pupils, noses, cheeks (radius at most 0.06)
};
// What a player sees. A figure stands about 40 pixels tall: twenty steps keep a head's
// or body's outline within a fifth of a pixel of the true curve, twelve do the same for
// the small parts, and eight for the dots, under five pixels across. Each triangle is
// setup work a software rasteriser pays for in every pass.
constexpr Steps kSeen{20, 14, 10, 12, 8, 6, 8, 4};
// What the shadow map draws: a head there is about eighteen texels across, where half
// the steps keep the outline within half a texel, and the dots are mere bumps.
constexpr Steps kShadowed{10, 7, 5, 6, 4, 3, 4, 2};

constexpr glm::vec4 kInk{0.13f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 0.98f, 0.94f, 1.0f};
constexpr glm::vec4 kBlush{1.0f, 0.6f, 0.62f, 1.0f};

glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f)) { return glm::scale(glm::translate(glm::mat4(1.0f), p), s); }
glm::mat4 Turned(glm::vec3 p, glm::vec3 eulerDegrees, glm::vec3 s = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.z), {0, 0, 1});
    return glm::scale(m, s);
}
glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
glm::vec4 Lighter(glm::vec4 c, float k) { return glm::mix(c, glm::vec4(1.0f), k); }

// The parts of one figure: a body that stays put and a head (and maybe a tail) that
// sway. Faces look towards -z, where the camera is.
struct FigureParts {
    MeshBuilder body;
    MeshBuilder head;
    MeshBuilder tail;
    glm::vec3 headPivot{0.0f, 0.45f, 0.0f};
    glm::vec3 tailPivot{0.0f, 0.2f, 0.22f};
};

void Eyes(MeshBuilder& b, float y, float z, float apart, const Steps& steps) {
    for (float side : {-1.0f, 1.0f}) b.AddSphere(0.045f, {At({apart * side, y, z}), kInk}, steps.dotAround, steps.dotRings);
}

void Cheeks(MeshBuilder& b, float y, float z, float apart, const Steps& steps) {
    for (float side : {-1.0f, 1.0f})
        b.AddSphere(0.04f, {At({apart * side, y, z}, {1.0f, 0.6f, 0.4f}), kBlush}, steps.dotAround, steps.dotRings);
}

// A plump body and a round head: the base most animals share.
void Plump(FigureParts& f, glm::vec4 fur, glm::vec4 belly, const Steps& steps) {
    f.body.AddCapsule(0.27f, 0.6f, {At({0, 0.3f, 0}), fur}, steps.around, steps.capsuleRings);
    f.body.AddSphere(0.17f, {At({0, 0.25f, -0.17f}, {1.1f, 1.1f, 0.5f}), belly}, steps.around, steps.rings);
    f.head.AddSphere(0.25f, {At({0, 0.2f, 0}), fur}, steps.around, steps.rings);
    Eyes(f.head, 0.25f, -0.22f, 0.1f, steps);
    Cheeks(f.head, 0.16f, -0.2f, 0.16f, steps);
}

FigureParts Fox(glm::vec4 fur, const Steps& steps) {  // Udon: pointed ears, a snout, a big white-tipped tail
    FigureParts f;
    Plump(f, fur, kWhite, steps);
    for (float side : {-1.0f, 1.0f})
        f.head.AddCone(0.1f, 0.26f, {Turned({0.14f * side, 0.47f, 0.0f}, {0, 0, -18.0f * side}), fur}, steps.smallAround);
    f.head.AddCone(0.09f, 0.18f, {Turned({0, 0.15f, -0.25f}, {-90.0f, 0, 0}), kWhite}, steps.smallAround);
    f.head.AddSphere(0.035f, {At({0, 0.15f, -0.34f}), kInk}, steps.dotAround, steps.dotRings);
    // The brush sweeps out to the side and up, so it shows from the front as well.
    f.tail.AddCapsule(0.11f, 0.46f, {Turned({0.1f, 0.12f, 0.0f}, {20.0f, 0, -55.0f}), fur},
                      steps.smallAround, steps.smallCapsuleRings);
    f.tail.AddCapsule(0.085f, 0.2f, {Turned({0.3f, 0.27f, 0.08f}, {20.0f, 0, -55.0f}), kWhite},
                      steps.smallAround, steps.smallCapsuleRings);
    f.tailPivot = {0.14f, 0.1f, 0.16f};
    return f;
}

FigureParts Bunny(glm::vec4 fur, const Steps& steps) {  // Gigi: two long upright ears
    FigureParts f;
    Plump(f, fur, kWhite, steps);
    for (float side : {-1.0f, 1.0f}) {
        f.head.AddCapsule(0.07f, 0.46f, {Turned({0.1f * side, 0.58f, 0.02f}, {0, 0, -8.0f * side}), fur},
                          steps.smallAround, steps.smallCapsuleRings);
        f.head.AddCapsule(0.035f, 0.32f, {Turned({0.1f * side, 0.58f, -0.03f}, {0, 0, -8.0f * side}), kBlush},
                          steps.smallAround, steps.smallCapsuleRings);
    }
    f.tail.AddSphere(0.1f, {At({0, 0.0f, 0.0f}), kWhite}, steps.smallAround, steps.smallRings);
    f.tailPivot = {0.0f, 0.18f, 0.27f};
    return f;
}

FigureParts Frog(glm::vec4 skin, const Steps& steps) {  // Melon: wide and squat, eyes on top, no ears
    FigureParts f;
    f.body.AddSphere(0.3f, {At({0, 0.22f, 0}, {1.2f, 0.75f, 1.0f}), skin}, steps.around, steps.rings);
    f.body.AddSphere(0.2f, {At({0, 0.18f, -0.14f}, {1.3f, 0.7f, 0.6f}), Lighter(skin, 0.5f)}, steps.around, steps.rings);
    for (float side : {-1.0f, 1.0f}) f.body.AddSphere(0.1f, {At({0.2f * side, 0.04f, -0.2f}, {1.2f, 0.5f, 1.0f}), skin},
                                                      steps.smallAround, steps.smallRings);
    f.headPivot = {0.0f, 0.32f, 0.0f};
    f.head.AddSphere(0.26f, {At({0, 0.05f, 0}, {1.15f, 0.7f, 1.0f}), skin}, steps.around, steps.rings);
    for (float side : {-1.0f, 1.0f}) {
        f.head.AddSphere(0.1f, {At({0.13f * side, 0.2f, -0.1f}), skin}, steps.smallAround, steps.smallRings);
        f.head.AddSphere(0.06f, {At({0.13f * side, 0.22f, -0.18f}), kWhite}, steps.dotAround, steps.dotRings);
        f.head.AddSphere(0.035f, {At({0.13f * side, 0.22f, -0.22f}), kInk}, steps.dotAround, steps.dotRings);
    }
    f.head.AddTorus(0.09f, 0.012f, {Turned({0, 0.0f, -0.24f}, {90.0f, 0, 0}, {1.0f, 1.0f, 0.4f}), kInk}, 16, 6);
    return f;
}

FigureParts Penguin(glm::vec4 coat, const Steps& steps) {  // Nicholas: tall, a beak, flippers, no ears
    FigureParts f;
    f.body.AddCapsule(0.26f, 0.75f, {At({0, 0.37f, 0}), coat}, steps.around, steps.capsuleRings);
    f.body.AddSphere(0.2f, {At({0, 0.32f, -0.12f}, {1.0f, 1.4f, 0.6f}), kWhite}, steps.around, steps.rings);
    for (float side : {-1.0f, 1.0f}) {
        f.body.AddCapsule(0.06f, 0.34f, {Turned({0.27f * side, 0.36f, 0.0f}, {0, 0, 20.0f * side}), coat},
                          steps.smallAround, steps.smallCapsuleRings);
        f.body.AddSphere(0.07f, {At({0.1f * side, 0.02f, -0.12f}, {1.0f, 0.4f, 1.4f}), Rgb(250, 170, 60)},
                         steps.smallAround, steps.smallRings);
    }
    f.headPivot = {0.0f, 0.62f, 0.0f};
    f.head.AddSphere(0.21f, {At({0, 0.08f, 0}), coat}, steps.around, steps.rings);
    Eyes(f.head, 0.13f, -0.18f, 0.08f, steps);
    f.head.AddCone(0.06f, 0.16f, {Turned({0, 0.05f, -0.23f}, {-90.0f, 0, 0}), Rgb(250, 170, 60)}, steps.smallAround);
    return f;
}

FigureParts Bear(glm::vec4 fur, const Steps& steps) {  // Oscar: round ears, a muzzle, a stubby tail
    FigureParts f;
    Plump(f, fur, Lighter(fur, 0.55f), steps);
    for (float side : {-1.0f, 1.0f}) {
        f.head.AddSphere(0.11f, {At({0.19f * side, 0.41f, 0.0f}, {1.0f, 1.0f, 0.6f}), fur}, steps.smallAround, steps.smallRings);
        f.head.AddSphere(0.06f, {At({0.19f * side, 0.41f, -0.05f}, {1.0f, 1.0f, 0.5f}), Lighter(fur, 0.55f)},
                         steps.smallAround, steps.smallRings);
    }
    f.head.AddSphere(0.1f, {At({0, 0.14f, -0.21f}, {1.2f, 0.8f, 0.7f}), Lighter(fur, 0.6f)}, steps.smallAround, steps.smallRings);
    f.head.AddSphere(0.035f, {At({0, 0.17f, -0.28f}), kInk}, steps.dotAround, steps.dotRings);
    f.tail.AddSphere(0.07f, {At({0, 0.0f, 0.0f}), fur}, steps.smallAround, steps.smallRings);
    f.tailPivot = {0.0f, 0.15f, 0.27f};
    return f;
}

FigureParts Chick(glm::vec4 down, const Steps& steps) {  // Vivi: one round ball, a beak, a tuft, little wings
    FigureParts f;
    f.body.AddSphere(0.3f, {At({0, 0.3f, 0}, {1.0f, 0.95f, 1.0f}), down}, steps.around, steps.rings);
    for (float side : {-1.0f, 1.0f}) {
        f.body.AddSphere(0.1f, {At({0.28f * side, 0.3f, 0.02f}, {0.5f, 0.9f, 1.0f}), Lighter(down, 0.3f)},
                         steps.smallAround, steps.smallRings);
        f.body.AddSphere(0.05f, {At({0.09f * side, 0.02f, -0.1f}, {1.0f, 0.4f, 1.5f}), Rgb(250, 140, 50)},
                         steps.smallAround, steps.smallRings);
    }
    f.headPivot = {0.0f, 0.42f, 0.0f};
    Eyes(f.head, 0.04f, -0.26f, 0.1f, steps);
    Cheeks(f.head, -0.04f, -0.25f, 0.17f, steps);
    f.head.AddCone(0.06f, 0.12f, {Turned({0, -0.02f, -0.3f}, {-90.0f, 0, 0}), Rgb(250, 140, 50)}, steps.smallAround);
    for (float tilt : {-25.0f, 0.0f, 25.0f})
        f.head.AddCapsule(0.03f, 0.2f, {Turned({0, 0.22f, 0.0f}, {0, 0, tilt}), down}, 10, 6);
    return f;
}

FigureParts Elephant(glm::vec4 skin, const Steps& steps) {  // Taro: big flat ears and a trunk
    FigureParts f;
    Plump(f, skin, Lighter(skin, 0.45f), steps);
    for (float side : {-1.0f, 1.0f})
        f.head.AddSphere(0.2f, {Turned({0.27f * side, 0.24f, 0.04f}, {0, 20.0f * side, 0}, {0.25f, 1.0f, 0.9f}),
                                Lighter(skin, 0.15f)}, steps.around, steps.rings);
    f.head.AddCapsule(0.06f, 0.3f, {Turned({0, 0.05f, -0.28f}, {30.0f, 0, 0}), skin}, steps.smallAround, steps.smallCapsuleRings);
    return f;
}

FigureParts Key(glm::vec4 gold, const Steps& steps) {  // Key: a golden key standing on its bit
    FigureParts f;
    f.body.AddCylinder(0.05f, 0.5f, {At({0, 0.3f, 0}), gold}, steps.smallAround);
    f.body.AddBox({0.14f, 0.06f, 0.06f}, {At({0.07f, 0.12f, 0}), gold});
    f.body.AddBox({0.1f, 0.06f, 0.06f}, {At({0.05f, 0.22f, 0}), gold});
    f.headPivot = {0.0f, 0.68f, 0.0f};
    f.head.AddTorus(0.13f, 0.045f, {Turned({0, 0.0f, 0}, {90.0f, 0, 0}), gold});
    f.head.AddSphere(0.05f, {At({0, 0.0f, 0.0f}), Rgb(240, 80, 90)}, steps.dotAround, steps.dotRings);
    return f;
}

FigureParts PartsOf(DrinkType kind, const Steps& steps) {
    const glm::vec4 c = FigureColor(kind);
    switch (kind) {
        case DrinkType::Udon: return Fox(c, steps);
        case DrinkType::Gigi: return Bunny(c, steps);
        case DrinkType::Melon: return Frog(c, steps);
        case DrinkType::Nicholas: return Penguin(c, steps);
        case DrinkType::Oscar: return Bear(c, steps);
        case DrinkType::Vivi: return Chick(c, steps);
        case DrinkType::Taro: return Elephant(c, steps);
        default: return Key(c, steps);
    }
}

// The state machine's clips move the model under the figure's root, so a tray's moves
// of the figure and the clips never fight over one transform.
// The models are drawn a size up from their parts so six fill a tray.
constexpr float kRestScale = 1.1f;

// A clip's offset from the rest pose at one moment: lift, turn and squash.
struct Motion {
    glm::vec3 lift{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
};

// Squash and stretch that keeps the volume: taller is thinner.
glm::vec3 Stretch(float height) { return {1.0f / std::sqrt(height), height, 1.0f / std::sqrt(height)}; }

using Clip = std::function<Motion(float)>;

engine::AnimatorState State(const char* name, float length, bool loop, Clip clip) {
    return {.name = name, .length = length, .loop = loop, .next = loop ? "" : "Idle_a",
            .pose = [clip = std::move(clip)](GameObject& figure, float t) {
                engine::Transform* model = figure.transform().Find("Model");
                if (!model) return;
                // Every clip starts from the rest pose, whatever the clip before left behind.
                const Motion m = clip(t);
                model->SetLocalPosition(m.lift);
                model->SetLocalEulerAngles(m.eulerDegrees);
                model->SetLocalScale(kRestScale * m.scale);
            }};
}

void AddAnimations(GameObject& figure, float seed) {
    auto* animator = figure.AddComponent<engine::Animator>();
    const float pi = glm::pi<float>(), pi2 = glm::two_pi<float>();
    // Idle_a loops: a slow breath, each kind on its own beat.
    animator->AddState(State("Idle_a", 2.0f, true, [=](float t) {
        return Motion{.scale = Stretch(1.0f + 0.03f * std::sin(pi2 * (t / 2.0f + seed)))};
    }));
    // The idle variants the idle timer picks from.
    animator->AddState(State("Idle_b", 1.2f, false, [=](float t) {  // looks left and right
        return Motion{.eulerDegrees = {0.0f, 30.0f * std::sin(pi2 * t / 1.2f), 0.0f}};
    }));
    animator->AddState(State("Idle_c", 0.7f, false, [=](float t) {  // a hop: crouch, jump, land
        const float k = t / 0.7f;
        if (k < 0.2f) return Motion{.scale = Stretch(1.0f - 0.2f * std::sin(pi * k / 0.2f))};
        const float air = (k - 0.2f) / 0.8f;
        return Motion{.lift = {0.0f, 0.35f * std::sin(pi * air), 0.0f},
                      .scale = Stretch(1.0f + 0.12f * std::sin(pi * air))};
    }));
    animator->AddState(State("Idle_d", 0.8f, false, [=](float t) {  // squash and stretch
        return Motion{.scale = Stretch(1.0f + 0.16f * std::sin(pi2 * t / 0.8f))};
    }));
    animator->AddState(State("Idle_e", 0.9f, false, [=](float t) {  // a full turn on the spot
        const float k = t / 0.9f;
        return Motion{.lift = {0.0f, 0.12f * std::sin(pi * k), 0.0f}, .eulerDegrees = {0.0f, 360.0f * k, 0.0f}};
    }));
    animator->AddState(State("Idle_f", 1.0f, false, [=](float t) {  // a wave: rocks side to side
        const float fade = std::sin(pi * t);
        return Motion{.eulerDegrees = {0.0f, 0.0f, 16.0f * fade * std::sin(2.0f * pi2 * t)}};
    }));
    // Victory: three happy hops, squashed on each landing and stretched in the air, with
    // one full spin over the three.
    animator->AddState(State("Victory", 1.5f, false, [=](float t) {
        const float p = std::fmod(t, 0.5f) / 0.5f;
        return Motion{.lift = {0.0f, 0.4f * 4.0f * p * (1.0f - p), 0.0f},
                      .eulerDegrees = {0.0f, 360.0f * t / 1.5f, 0.0f},
                      .scale = Stretch(1.0f - 0.18f * std::cos(pi2 * p))};
    }));
    for (int i = 0; i <= static_cast<int>(EnAnimationType::Victory); ++i) {
        const std::string name(EnumName(static_cast<EnAnimationType>(i)));
        animator->AddTrigger(name);
        animator->AddAnyStateTransition(name, name);
    }
    figure.AddComponent<AnimationController>()->animator = animator;
}

// A part's mesh and the coarser stand-in its shadow is drawn with.
struct PartMeshes {
    std::shared_ptr<engine::Mesh> seen, shadowed;
};

struct KindMeshes {
    PartMeshes body, head, tail;
    glm::vec3 headPivot, tailPivot;
};

const KindMeshes& MeshesOf(DrinkType kind) {
    static std::array<KindMeshes, 8> cache;
    KindMeshes& m = cache[static_cast<size_t>(kind)];
    if (!m.body.seen) {
        const FigureParts seen = PartsOf(kind, kSeen);
        const FigureParts shadowed = PartsOf(kind, kShadowed);
        m.body = {seen.body.Build(), shadowed.body.Build()};
        m.head = {seen.head.Build(), shadowed.head.Build()};
        if (seen.tail.vertexCount() > 0) m.tail = {seen.tail.Build(), shadowed.tail.Build()};
        m.headPivot = seen.headPivot;
        m.tailPivot = seen.tailPivot;
    }
    return m;
}

GameObject* Part(const char* name, engine::Transform& parent, const PartMeshes& meshes, glm::vec3 at) {
    GameObject* g = GameObject::Create(name, &parent);
    g->transform().SetLocalPosition(at);
    auto* renderer = g->AddComponent<engine::MeshRenderer>(meshes.seen, std::make_shared<engine::Material>());
    renderer->SetShadowMesh(meshes.shadowed);
    return g;
}

GameObject* BuildFigure(DrinkType kind, engine::Transform* parent) {
    const KindMeshes& meshes = MeshesOf(kind);
    GameObject* figure = GameObject::Create(std::string(EnumName(kind)), parent);
    auto* drink = figure->AddComponent<Drink>();
    drink->SetType(kind);
    GameObject* model = Part("Model", figure->transform(), meshes.body, glm::vec3(0.0f));
    const float seed = 0.137f * static_cast<float>(kind);
    auto sway = [&](GameObject* part, float phase) {
        auto* bone = part->AddComponent<SwayBone>();
        bone->phase = phase;
        bone->SetEnabled(false);  // a figure stands still until its tray is picked up
        drink->SwayBones.push_back(bone);
    };
    sway(Part("Head", model->transform(), meshes.head, meshes.headPivot), seed);
    if (meshes.tail.seen) sway(Part("Tail", model->transform(), meshes.tail, meshes.tailPivot), seed + 0.5f);
    AddAnimations(*figure, seed);
    drink->animationController = figure->GetComponent<AnimationController>();
    return figure;
}

}  // namespace

void RegisterFigureTemplates(engine::AssetRegistry& assets) {
    for (int i = 0; i <= static_cast<int>(DrinkType::Key); ++i) {
        const auto kind = static_cast<DrinkType>(i);
        assets.RegisterTemplate(std::string(EnumName(kind)),
                                [kind](engine::Transform* parent) { return BuildFigure(kind, parent); });
    }
}

}  // namespace game::content
