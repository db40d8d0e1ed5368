#pragma once
// The battle scene's controlling component: entering the scene with a battle context
// starts the level and opens the battle screen; the end dialogs' next and restart
// (OnNextLevel) start the current level again, already advanced after a victory; the
// way home (OnBackHome) closes every dialog and loads the hall. It listens while enabled.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/IScene.h"

namespace game {

class BattleController;

class BattleScene : public engine::Component, public IScene {
public:
    engine::Ref<BattleController> ctrl;

    engine::Task<> Startup(std::shared_ptr<ISceneContext> context) override;
    // Starts the level only when entered with a BattleSceneContext.
    engine::Task<> OnEntered(std::shared_ptr<ISceneContext> context) override;
    void OnExit() override;

    void InitGame();
    void Exit();
    void OnNextLevel();

    const std::shared_ptr<ISceneContext>& context() const { return ctx_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> GoHome();

    std::shared_ptr<ISceneContext> ctx_;
};

}  // namespace game
