#pragma once
// Plays a scenario headless: its own engine on a stepped clock, a fresh player record in
// a temporary folder (the player's own save is never touched), the level's tables (or
// the scenario's), the battle's desk, controller, bench and props, and the steps one by
// one. After each step game time runs until nothing is pending, then a snapshot of the
// board, the desk, the level's state and what happened is taken.
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "content/scenario/Scenario.h"

namespace engine {
class Engine;
}
namespace game {
class BattleController;
}

namespace game::content {

// Lets a caller watch a run on its engine: `started` before anything is built on it (a
// screenshot puts its window and renderer there), `finished` after the last snapshot,
// while the board still stands (to draw it), and `closing` just before the engine goes,
// also when a step failed (to take the window away first).
struct ScenarioWatcher {
    std::function<void(engine::Engine&)> started;
    std::function<void(engine::Engine&)> finished;
    std::function<void(engine::Engine&)> closing;
};

// {"steps":[snapshot...]}; ScenarioError for a step that cannot be played or a level
// whose tables cannot be read.
nlohmann::json RunScenario(const Scenario& scenario, const ScenarioWatcher& watcher = {});

// A scenario's level held open for a caller that chooses the steps as play goes on (the
// balancing bot): the same engine, services, tables and steps as RunScenario.
class ScenarioSession {
public:
    // `scenario` must outlive the session. ScenarioError as RunScenario.
    explicit ScenarioSession(const Scenario& scenario);
    ~ScenarioSession();
    // Plays one step as RunScenario does, then lets game time run until nothing is pending.
    void Play(const ScenarioStep& step);
    BattleController& controller() const;
    // Game seconds since the engine started.
    double gameTime() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game::content
