/*
 * Registers functions that build the level's obstacles and animated props, each under the parent
 * it is handed. The obstacles share one helper that adds their component and sets whether they can
 * be placed on; the models come from the board's model builders.
 */
#include "content/level/LevelTemplates.h"

#include "content/board/ObstacleModels.h"
#include "content/board/PropModels.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/BoxObs.h"
#include "game/level/GrassObs.h"
#include "game/level/HammerProps.h"
#include "game/level/LockBoxObs.h"
#include "game/level/RocketProps.h"

namespace game::content {
namespace {

template <class Obs>
engine::GameObject* Obstacle(const char* name, engine::Transform* parent, bool canPlace) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<Obs>()->SetIsCanPlace(canPlace);
    return object;
}

// Builds kBoxStages models under one object; _boxParts keeps them in order, so index 0 is Stage1
// and index 4 is Stage5.
engine::GameObject* Box(engine::Transform* parent) {
    engine::GameObject* object = Obstacle<BoxObs>("Box", parent, false);
    auto* box = object->GetComponent<BoxObs>();
    // Each stage sits a little lower: a box wears down as it is hit.
    for (int i = 0; i < LevelTemplates::kBoxStages; ++i) {
        engine::GameObject* stage = engine::GameObject::Create("Stage" + std::to_string(i + 1), &object->transform());
        // Only the height changes: 0.6 for Stage1, 0.1 more for each next stage, up to 1.0 for
        // Stage5.
        stage->transform().SetLocalScale(glm::vec3(1.0f, 0.6f + 0.1f * static_cast<float>(i), 1.0f));
        AddBoxModel(stage->transform(), i + 1);
        // All stages start hidden, so the box shows nothing until one of its parts is switched on.
        stage->SetActive(false);
        box->_boxParts.push_back(stage);
    }
    return object;
}

engine::GameObject* Rocket(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("RocketAnimObject", parent);
    object->AddComponent<RocketProps>();
    AddRocketModel(object->transform());
    // A trigger, so the rocket detects the cells it passes through instead of being stopped by
    // them.
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({0.6f, 2.0f, 0.6f});
    return object;
}

}  // namespace

// The scenario runner looks obstacles up by the EnumName of their StuffType, so these names must
// stay equal to that text.
void LevelTemplates::RegisterAll(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("Box", Box);
    assets.RegisterTemplate("Grass", [](engine::Transform* p) {
        engine::GameObject* grass = Obstacle<GrassObs>("Grass", p, true);
        AddGrassModel(grass->transform());
        return grass;
    });
    assets.RegisterTemplate("LockBox", [](engine::Transform* p) {
        engine::GameObject* lockBox = Obstacle<LockBoxObs>("LockBox", p, false);
        AddLockBoxModel(lockBox->transform());
        return lockBox;
    });
    assets.RegisterTemplate("HammerAnimObject", [](engine::Transform* p) {
        engine::GameObject* object = engine::GameObject::Create("HammerAnimObject", p);
        object->AddComponent<HammerProps>();
        AddHammerModel(object->transform());
        return object;
    });
    assets.RegisterTemplate("RocketAnimObject", Rocket);
}

}  // namespace game::content
