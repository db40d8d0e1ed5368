/*
 * Fills a scene with fixed sample content: camera and light, a table with a chequered board,
 * animal figures, a few loose props, confetti and a small interface. Build runs when the
 * registered scene is loaded and makes the world objects mostly through Place, then calls
 * BuildInterface, which does the same for the screen with Panel and Label. Heights depend on one
 * another: the table's top is at y 0, the cells lie on it, and the figures stand on the cells. One
 * figure can be dragged, through its collider and DemoDrag.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoDrag.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::content {

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;
using engine::Placement;

// Declared ahead because Build calls it before its definition.
void BuildInterface(engine::Scene& scene);

glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f)) { return glm::scale(glm::translate(glm::mat4(1.0f), p), s); }

// A round little animal: body, head, ears, eyes and a nose, in one mesh.
std::shared_ptr<engine::Mesh> Critter(glm::vec4 fur, glm::vec4 belly, bool longEars) {
    const glm::vec4 dark{0.12f, 0.1f, 0.12f, 1.0f};
    MeshBuilder b;
    // Centred at half its 0.78 height, so the feet are at y 0 and a figure can be placed by the
    // height of the floor under it.
    b.AddCapsule(0.32f, 0.78f, {At({0, 0.39f, 0}), fur});
    // Flattened to half depth and pushed towards -z, the side the face is on and the camera looks
    // from.
    b.AddSphere(0.2f, {At({0, 0.34f, -0.2f}, {1.1f, 1.0f, 0.5f}), belly});
    for (float side : {-1.0f, 1.0f}) {
        if (longEars)
            b.AddCapsule(0.07f, 0.42f, {At({0.13f * side, 0.9f, 0.02f}), fur});
        else
            b.AddSphere(0.1f, {At({0.2f * side, 0.76f, 0.0f}, {1.0f, 1.0f, 0.6f}), fur});
        b.AddSphere(0.045f, {At({0.11f * side, 0.55f, -0.29f}), dark}, 12, 8);
    }
    b.AddSphere(0.04f, {At({0, 0.47f, -0.32f}), glm::vec4(1.0f, 0.55f, 0.6f, 1.0f)}, 12, 8);
    return b.Build();
}

GameObject* Place(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec4 color,
                  glm::vec3 at) {
    GameObject* g = GameObject::CreateIn(scene, name);
    g->transform().SetPosition(at);
    // Colour comes from one of two sides: the table, cells, tray and ring get theirs from this
    // material, while the critters carry theirs in the mesh and pass white. Each call makes a new
    // material, so objects sharing a mesh can still be styled apart.
    g->AddComponent<engine::MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
    return g;
}

void Build(engine::Scene& scene) {
    GameObject* cam = GameObject::CreateIn(scene, "Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.0f, 12.5f, -9.0f});
    // Pitched 56 degrees down from a height of 12.5, the view's centre meets the table about 12.5
    // / tan 56 = 8.4 ahead, near z -0.6. That keeps both the board and the tray at z -3.3 around
    // the middle of the picture.
    cam->transform().SetEulerAngles({56.0f, 0.0f, 0.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(42.0f);
    camera->SetBackgroundColor({0.99f, 0.86f, 0.72f, 1.0f});

    GameObject* sun = GameObject::CreateIn(scene, "Light");
    sun->transform().SetEulerAngles({58.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    // Half of its 0.5 thickness below zero, so the table's top is exactly y 0.
    Place(scene, "Table", MeshBuilder().AddRoundedBox({6.4f, 0.5f, 4.8f}, 0.2f).Build(), {0.86f, 0.6f, 0.4f, 1.0f},
          {0.0f, -0.25f, 0.0f});
    // One mesh serves all 24 cells. At 0.9 wide on a spacing of 1 they leave gaps of 0.1.
    const auto cell = MeshBuilder().AddRoundedBox({0.9f, 0.12f, 0.9f}, 0.06f).Build();
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 4; ++z) {
            // Neighbours differ by one in x + z, so light and dark alternate both ways: cell (0,
            // 0) is light, (1, 0) dark.
            const bool light = (x + z) % 2 == 0;
            GameObject* c = Place(scene, "Cell", cell, light ? glm::vec4(0.98f, 0.94f, 0.86f, 1.0f) : glm::vec4(0.93f, 0.86f, 0.76f, 1.0f),
                                  {-2.5f + float(x), 0.06f, -1.5f + float(z)});
            c->GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
        }

    const glm::vec4 white{1.0f, 1.0f, 0.97f, 1.0f};
    const auto bunny = Critter({0.98f, 0.78f, 0.84f, 1.0f}, white, true);
    const auto bear = Critter({0.78f, 0.58f, 0.42f, 1.0f}, {0.95f, 0.85f, 0.7f, 1.0f}, false);
    const auto frog = Critter({0.55f, 0.82f, 0.5f, 1.0f}, {0.9f, 0.97f, 0.75f, 1.0f}, false);
    // Cell centres, at y 0.12: the cells are 0.12 thick and lie on the table, so this is their
    // upper face.
    const glm::vec3 spots[] = {{-2.5f, 0.12f, -1.5f}, {-1.5f, 0.12f, -1.5f}, {0.5f, 0.12f, 0.5f},
                               {1.5f, 0.12f, -0.5f},  {2.5f, 0.12f, 1.5f},   {-0.5f, 0.12f, 1.5f}};
    const std::shared_ptr<engine::Mesh> kinds[] = {bunny, bunny, bear, frog, bear, frog};
    // Pairs kinds with spots by index, so the count here and the lengths of both arrays must
    // change together.
    for (int i = 0; i < 6; ++i) Place(scene, "Critter", kinds[i], glm::vec4(1.0f), spots[i]);

    // The picked figure: lifted and outlined.
    GameObject* picked = Place(scene, "Picked", bear, glm::vec4(1.0f), {-1.5f, 0.7f, 0.5f});
    // Place gave this bear its own material, so the outline does not spread to the other bears
    // that share its mesh.
    auto& m = picked->GetComponent<engine::MeshRenderer>()->material();
    m.outline = true;
    m.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f};
    m.outlineWidth = 4.0f;
    // The box reaches from the feet to y 1 in the figure's own space, which takes in the ears at
    // 0.86 with some room to spare.
    auto* box = picked->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 0.5f, 0.0f});
    box->SetSize({0.8f, 1.0f, 0.8f});
    picked->AddComponent<DemoDrag>();

    // A tray of the desk, a glassy ring and a marker over a cell.
    Place(scene, "Tray", MeshBuilder().AddRoundedBox({1.9f, 0.16f, 0.9f}, 0.07f).Build(), {0.45f, 0.66f, 0.95f, 1.0f},
          {0.0f, 0.08f, -3.3f});
    Place(scene, "Ring", MeshBuilder().AddTorus(0.32f, 0.07f).Build(), {1.0f, 0.82f, 0.25f, 0.8f}, {1.5f, 0.3f, 1.5f});
    GameObject* marker = GameObject::CreateIn(scene, "Marker");
    marker->transform().SetPosition({2.5f, 1.3f, -1.5f});
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1.0f, 0.45f, 0.35f, 0.9f});
    sprite->SetSize({0.35f, 0.35f});
    sprite->SetFaceCamera(true);

    GameObject* fx = GameObject::CreateIn(scene, "Confetti");
    fx->transform().SetPosition({0.5f, 1.0f, 0.5f});
    auto settings = engine::ParticleSettings::Confetti();
    // Set before the component is added, since the settings are handed over in that call.
    settings.playOnAwake = true;
    fx->AddComponent<engine::ParticleSystem>(settings);

    BuildInterface(scene);
}

engine::Image* Panel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                     glm::vec4 color, float radius) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* image = go->AddComponent<engine::Image>();
    // The anchor is a fraction of the parent: {0.5, 1} is the middle of its top edge, {0.5, 0} the
    // middle of its bottom edge.
    image->rectTransform().Place(anchor, size, at);
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(engine::Transform& parent, const char* text, int size, glm::vec4 color, engine::TextAnchor align) {
    GameObject* go = GameObject::Create("Label", &parent);
    auto* label = go->AddComponent<engine::Text>();
    // Fills the parent less a margin of 24; callers with a low parent override it.
    label->rectTransform().Stretch(24.0f);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(align);
    return label;
}

// The interface over the bench: a header with a title and a progress bar, and a button.
void BuildInterface(engine::Scene& scene) {
    GameObject* root = GameObject::CreateIn(scene, "Canvas");
    root->AddComponent<engine::Canvas>();
    const glm::vec4 ink{0.36f, 0.22f, 0.16f, 1.0f};
    auto* header = Panel(root->transform(), "Header", {0.5f, 1.0f}, {960, 230}, {0, -60}, {1, 1, 1, 0.92f}, 44);
    // Moves the reference point from the header's centre to its top edge, so the offset of -60
    // leaves a gap above the header instead of pushing half of it off the screen.
    header->rectTransform().SetPivot({0.5f, 1.0f});
    Label(header->transform(), "Critter Bench", 64, ink, engine::TextAnchor::UpperCenter);
    auto* track = Panel(header->transform(), "Track", {0.5f, 0.0f}, {760, 44}, {0, 50}, {0.93f, 0.86f, 0.78f, 1}, 22);
    auto* fill = Panel(track->transform(), "Fill", {0.5f, 0.5f}, {760, 44}, {0, 0}, {0.42f, 0.78f, 0.46f, 1}, 22);
    // The fill has the track's full size and is cut by its fill amount, so progress can change
    // without resizing the image or distorting its round ends.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillAmount(0.62f);
    // Drops Label's margin: 24 above and below would leave nothing of a track only 44 high.
    Label(track->transform(), "12 / 20", 30, ink, engine::TextAnchor::MiddleCenter)->rectTransform().Stretch(0.0f);

    // A corner radius of 75 is half the height of 150, which makes the ends full half circles.
    auto* button = Panel(root->transform(), "Button", {0.5f, 0.0f}, {520, 150}, {0, 150}, {1.0f, 0.62f, 0.3f, 1}, 75);
    Label(button->transform(), "Play  游戏", 60, {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter)->rectTransform().Stretch(0.0f);
    // The group's alpha covers the button's panel and its label together.
    button->gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.95f);
}

}  // namespace

// Hands over Build as a function; no object exists until the scene is loaded.
void RegisterDemoScene(engine::AssetRegistry& assets) { assets.RegisterScene("Demo", "Scenes/Demo", Build); }

}  // namespace game::content
