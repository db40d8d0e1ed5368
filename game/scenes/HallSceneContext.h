#pragma once
// Entering the hall: an action to run once the hall has been entered.
#include <functional>

#include "game/scenes/ISceneContext.h"

namespace game {

class HallSceneContext : public ISceneContext {
public:
    std::function<void()> OnSceneLoadDone;
};

}  // namespace game
