#pragma once
// The controlling component of a scene (one per scene, on one of its root objects):
// the scene loader starts it and enters it, one step after the other, each time the
// scene is switched to, and tells it when the scene is left.
#include <memory>

#include "engine/async/Task.h"
#include "game/scenes/ISceneContext.h"

namespace game {

class IScene {
public:
    virtual ~IScene() = default;
    virtual engine::Task<> Startup(std::shared_ptr<ISceneContext> context) = 0;
    virtual engine::Task<> OnEntered(std::shared_ptr<ISceneContext> context) = 0;
    virtual void OnExit() = 0;
};

}  // namespace game
