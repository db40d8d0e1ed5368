#pragma once
// Plays a scenario headless: its own engine on a stepped clock, a fresh player record in
// a temporary folder (the player's own save is never touched), the level's tables (or
// the scenario's), the battle's desk, controller, bench and props, and the steps one by
// one. After each step game time runs until nothing is pending, then a snapshot of the
// board, the desk, the level's state and what happened is taken.
#include <nlohmann/json.hpp>

#include "content/scenario/Scenario.h"

namespace game::content {

// {"steps":[snapshot...]}; ScenarioError for a step that cannot be played or a level
// whose tables cannot be read.
nlohmann::json RunScenario(const Scenario& scenario);

}  // namespace game::content
