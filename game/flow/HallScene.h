#pragma once
// The hall scene's controlling component: entering the hall opens the start page,
// whose start button (with stamina left) becomes a request to play.
#include "engine/core/Component.h"
#include "game/scenes/IScene.h"

namespace game {

class HallScene : public engine::Component, public IScene {
public:
    engine::Task<> Startup(std::shared_ptr<ISceneContext> context) override;
    // Shows the start page (stacked), then runs a HallSceneContext's OnSceneLoadDone.
    engine::Task<> OnEntered(std::shared_ptr<ISceneContext> context) override;
    void OnExit() override {}

    void OnStartBtnClick() { EnterBattle(); }
    void EnterBattle();
};

}  // namespace game
