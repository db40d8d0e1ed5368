/*
 * Builds the hammer and the rocket from simple shapes and hangs them under a prop's object. Meshes
 * are made once and shared, while Attach creates a new object and material per prop. The hammer is
 * modelled in its rest pose, worked back from where its head must be at the end of the swing. The
 * rocket is a small hierarchy: the body carries a flame that an Animator stretches, and the flame
 * carries the smoke trail.
 */
#include "content/board/PropModels.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game::content {
namespace {

using engine::MeshBuilder;

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
// The columns say where a shape's own x, y and z axes point and where its centre goes. The axes
// must be perpendicular unit vectors, or the shape comes out stretched or skewed.
glm::mat4 Basis(glm::vec3 x, glm::vec3 y, glm::vec3 z, glm::vec3 at) {
    return {glm::vec4(x, 0.0f), glm::vec4(y, 0.0f), glm::vec4(z, 0.0f), glm::vec4(at, 1.0f)};
}

engine::GameObject* Attach(engine::Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject* model = engine::GameObject::Create(name, &parent);
    model->AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>());
    return model;
}

// Where the head sits at rest: the prop's swing of 60 degrees about z carries it to
// (-1, 0.6, 1) from the grip, which the prop's offset puts over the struck cell.
glm::vec3 HammerHeadAtRest() {
    const glm::vec3 atHit{-1.0f, 0.6f, 1.0f};
    // Undoes the swing by turning the hit position back 60 degrees. With cosine 0.5 and sine
    // -0.866, x is -0.5 + 0.52 = 0.02 and y is 0.866 + 0.3 = 1.17, so the head rests almost
    // straight above the grip in x and y. A change to the prop's swing angle must be repeated
    // here.
    const float a = glm::radians(-60.0f);
    return {atHit.x * std::cos(a) - atHit.y * std::sin(a), atHit.x * std::sin(a) + atHit.y * std::cos(a), atHit.z};
}

std::shared_ptr<engine::Mesh> HammerMesh() {
    const glm::vec3 head = HammerHeadAtRest();
    const glm::vec3 along = glm::normalize(head);
    // The head's long axis follows the swing, so one face meets the cell.
    const glm::vec3 swing = glm::normalize(glm::cross(glm::vec3(0, 0, 1), along));
    // swing and along are perpendicular unit vectors, so their cross product already has length 1.
    const glm::vec3 side = glm::cross(swing, along);
    const float length = glm::length(head);
    const glm::vec4 wood = Rgb(196, 128, 72), steel = Rgb(150, 160, 178), red = Rgb(228, 86, 78);
    MeshBuilder b;
    // Centred halfway to the head and as long as the distance to it (about 1.54), so the handle
    // runs from the object's origin to the middle of the head.
    b.AddCylinder(0.07f, length, {Basis(swing, along, side, head * 0.5f), wood});
    b.AddCylinder(0.1f, 0.35f, {Basis(swing, along, side, along * 0.18f), red});  // the grip
    b.AddRoundedBox({0.78f, 0.4f, 0.4f}, 0.08f, {Basis(swing, along, side, head), steel});
    for (float end : {-1.0f, 1.0f})  // the striking faces
        b.AddCylinder(0.21f, 0.08f, {Basis(along, swing, side, head + swing * (0.4f * end)), red});
    return b.Build();
}

std::shared_ptr<engine::Mesh> RocketMesh() {
    const glm::mat4 forward = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0});  // y onto +z
    auto along = [&](float z, glm::vec3 s = glm::vec3(1.0f)) {
        return glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.35f, z}) * forward, s);
    };
    const glm::vec4 body = Rgb(245, 245, 250), red = Rgb(232, 76, 70), blue = Rgb(90, 150, 230);
    MeshBuilder b;
    b.AddCapsule(0.22f, 0.9f, {along(0.0f), body});
    b.AddCone(0.22f, 0.35f, {along(0.5f), red});
    b.AddCylinder(0.23f, 0.1f, {along(0.22f), red});
    b.AddSphere(0.09f, {glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.05f}) * glm::scale(glm::mat4(1.0f), {1, 1, 0.5f}), blue});
    for (int i = 0; i < 3; ++i) {  // three fins round the tail
        // The fins stand at 0, 120 and 240 degrees, the first straight up. out is the y axis
        // turned by -a about z, so the same -a in the rotation below makes each fin's height point
        // away from the body.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        const glm::vec3 out{std::sin(a), std::cos(a), 0.0f};
        b.AddBox({0.05f, 0.22f, 0.28f},
                 {glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.35f, -0.3f) + out * 0.26f) *
                      glm::rotate(glm::mat4(1.0f), -a, {0, 0, 1}),
                  red});
    }
    b.AddCylinder(0.15f, 0.12f, {along(-0.48f), Rgb(90, 90, 100)});  // the nozzle
    return b.Build();
}

std::shared_ptr<engine::Mesh> FlameMesh() {
    const glm::mat4 backward = glm::rotate(glm::mat4(1.0f), -glm::half_pi<float>(), {1, 0, 0});  // y onto -z
    MeshBuilder b;
    // Shifted back by half its length, the cone has its base at z 0 and its tip at -0.5. Scaling
    // the object in z therefore moves the tip and leaves the base on the nozzle.
    b.AddCone(0.16f, 0.5f, {glm::translate(glm::mat4(1.0f), {0, 0, -0.25f}) * backward, Rgb(255, 150, 40)});
    b.AddCone(0.09f, 0.32f, {glm::translate(glm::mat4(1.0f), {0, 0, -0.16f}) * backward, Rgb(255, 236, 120)});
    return b.Build();
}

}  // namespace

void AddHammerModel(engine::Transform& parent) {
    static const auto mesh = HammerMesh();
    Attach(parent, "Model", mesh);
}

void AddRocketModel(engine::Transform& parent) {
    static const auto mesh = RocketMesh();
    static const auto flame = FlameMesh();
    engine::GameObject* model = Attach(parent, "Model", mesh);
    engine::GameObject* fire = Attach(model->transform(), "Flame", flame);
    // The nozzle is centred at z -0.48 and 0.12 long, so -0.54 is its rear end.
    fire->transform().SetLocalPosition({0.0f, 0.35f, -0.54f});
    // The material was made for this object in Attach, so the changes stay with this flame
    // although its mesh is shared.
    auto& look = fire->GetComponent<engine::MeshRenderer>()->material();
    look.unlit = true;  // fire gives light, it takes none
    fire->GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
    // The flame flickers: its length jumps a little many times a second.
    auto* animator = fire->AddComponent<engine::Animator>();
    animator->AddState({.name = "Burn", .length = 0.3f, .loop = true, .pose = [](engine::GameObject& g, float t) {
                            // k makes one full turn per loop and the second wave three, so the
                            // scale at 0.3 s equals that at 0 and the loop has no jump. The 0.3
                            // here must match the state's length. The scale stays between 0.63 and
                            // 1.37.
                            const float k = glm::two_pi<float>() * t / 0.3f;
                            const float flicker = 1.0f + 0.25f * std::sin(k) + 0.12f * std::sin(3.0f * k + 1.0f);
                            g.transform().SetLocalScale({1.0f, 1.0f, flicker});
                        }});
    // Puffs left behind in the air as it flies.
    auto trail = engine::ParticleSettings::Smoke();
    trail.loop = true;
    trail.playOnAwake = true;
    trail.duration = 1.0f;
    // No burst: the smoke comes from the steady rate alone, and loop keeps it going past the
    // one-second duration.
    trail.burstCount = 0;
    trail.rate = 30.0f;
    trail.lifetime = {0.4f, 0.7f};
    trail.size = {0.16f, 0.26f};
    trail.speed = {0.1f, 0.4f};
    trail.direction = {0.0f, 0.3f, -1.0f};
    trail.colors = {{1.0f, 0.93f, 0.8f, 0.8f}, {0.95f, 0.9f, 0.86f, 0.7f}};
    // As a child of the flame, the trail rides along with the rocket, and its starting point
    // shifts a little with the flicker.
    engine::GameObject* puffs = engine::GameObject::Create("Trail", &fire->transform());
    puffs->transform().SetLocalPosition({0.0f, 0.0f, -0.3f});
    puffs->AddComponent<engine::ParticleSystem>(std::move(trail));
}

}  // namespace game::content
