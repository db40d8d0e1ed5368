#pragma once
// Carries out a request to play: closes every dialog and switches to the battle scene,
// whose entry starts the battle music. Stateless; the scene loader knows where the
// player is.
#include "game/base/Singleton.h"
#include "game/flow/GameplayContext.h"

namespace game {

class GameplayFlowHandler : public Singleton<GameplayFlowHandler> {
public:
    static constexpr const char* kBattleMusic = "BgmAudio_Main";
    static constexpr float kBattleMusicVolume = 0.3f;

    void EnterGame(const GameplayContext& ctx);
    // Starts the switch and returns at once; a failure is logged by the task service.
    // Without a loaded level (its tables refused) nothing happens but a warning.
    void EnterBattleScene();

private:
    friend class Singleton<GameplayFlowHandler>;
    GameplayFlowHandler() = default;
};

}  // namespace game
