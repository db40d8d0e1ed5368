#pragma once
// Carries out a prop's use for the prop bar: charges the price when the player owns none
// of that prop, then either raises the prop's event (the refresh) or creates the prop's
// animated object ("<Name>AnimObject") at the chosen place, which does the removal (the
// hammer, the rocket). The owned count is lowered by the prop bar after the call.
//
// Props are only for a level being played: once it has ended (an end panel or a revive
// offer is up) or been left, a use is refused and costs nothing.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"
#include "game/board/GridIndex.h"
#include "game/data/PropType.h"

namespace game {

class BattleController;

class PropManager : public Singleton<PropManager> {
public:
    // The controller of the running level.
    engine::Ref<BattleController> battleController;

    void Init(BattleController* controller);
    // True while the running level is being played.
    bool CanUseProp() const;
    // Does nothing unless CanUseProp(). `callback` is not used.
    engine::Task<void> UseProp(PropType type, glm::vec3 pos, float dis, GridIndex index,
                               std::function<void()> callback = {});

private:
    friend class Singleton<PropManager>;
    PropManager() = default;
};

}  // namespace game
