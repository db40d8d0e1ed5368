#pragma once
// Plays a scenario headless, as the game itself: its own engine on a stepped clock, the
// game's start-up from the launch scene through the hall into the battle scene (camera,
// drag surface, cells and trays from their templates, the battle screen), a save of its
// own in a private folder (the player's own save is never touched) and the level's
// tables (or the scenario's). Desk trays are dragged onto their cells with pointer
// events, the way a finger does; props are used through the prop service, and a revive
// offer is answered with the revive dialog's buttons. After each step game time runs
// until nothing is pending, then a snapshot of the board, the desk, the level's state
// and what happened, in order, is taken. A drop the game does not take (the level has
// ended, or the cell takes no tray) and a prop it refuses (the level has ended, or the
// hammer's cell is empty) are events of their own ("refused place", "refused prop"). A
// restart step starts the level again as a player does: a lost level by its end panel's
// restart, any other by the way home and the hall's start button. It is the level's own
// start, without the scenario's board.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenario/Scenario.h"

namespace engine {
class Engine;
}
namespace game {
class BattleController;
}

namespace game::tools {

// Lets a caller watch a run on its engine: `started` before anything is built on it (a
// screenshot puts its window and renderer there), `finished` after the last snapshot,
// while the board still stands (to draw it), and `closing` just before the engine goes,
// also when a step failed (to take the window away first).
struct ScenarioWatcher {
    std::function<void(engine::Engine&)> started;
    std::function<void(engine::Engine&)> finished;
    std::function<void(engine::Engine&)> closing;
};

// {"steps":[snapshot...]}; ScenarioError for a step that cannot be played, a level
// beyond the campaign or a level whose tables cannot be read.
nlohmann::json RunScenario(const Scenario& scenario, const ScenarioWatcher& watcher = {});

// The number of levels of the shipped campaign (its "LevelCount" table); ScenarioError
// when it cannot be read.
int CampaignLevelCount();
// Nothing when the levels first ... last are all levels of the campaign; otherwise the
// one-line reason, naming the first level that is not. For tools that check a whole
// range before playing any of it.
std::optional<std::string> LevelsOutsideTheCampaign(int first, int last);

// A scenario's level held open for a caller that chooses the steps as play goes on (the
// balancing bot): the same engine, services, tables and steps as RunScenario.
class ScenarioSession {
public:
    // `scenario` must outlive the session. ScenarioError as RunScenario.
    explicit ScenarioSession(const Scenario& scenario);
    ~ScenarioSession();
    // Plays one step as RunScenario does, then lets game time run until nothing is pending.
    // `where` names the step in a ScenarioError.
    void Play(const ScenarioStep& step, const std::string& where = "step");
    // The snapshot RunScenario prints after a step, with what happened since the last one.
    nlohmann::json Snapshot();
    BattleController& controller() const;
    // Game seconds since the engine started.
    double gameTime() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game::tools
