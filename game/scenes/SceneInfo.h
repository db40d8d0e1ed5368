#pragma once
// A scene to switch to (its name and the context it is entered with), and what the
// scene loader keeps of a scene it has loaded: its scene component and the root
// objects the scene had when it finished loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scenes/IScene.h"
#include "game/scenes/ISceneContext.h"

namespace game {

struct SceneInfo {
    std::string sceneName;
    std::shared_ptr<ISceneContext> context;
};

struct LoadedSceneInfo {
    engine::Ref<engine::Component> sceneComponent;  // the component carrying `scene`
    IScene* sceneInterface = nullptr;
    std::vector<engine::Ref<engine::GameObject>> rootObjects;

    // The scene component, or null when there is none or it has been destroyed.
    IScene* scene() const { return sceneComponent ? sceneInterface : nullptr; }
};

}  // namespace game
