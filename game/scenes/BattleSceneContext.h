#pragma once
// Entering the battle: an action the battle scene runs when it is entered, before it
// starts the level (the flow starts the battle music with it).
#include <functional>

#include "game/scenes/ISceneContext.h"

namespace game {

class BattleSceneContext : public ISceneContext {
public:
    std::function<void()> OnSceneLoadDone;
};

}  // namespace game
