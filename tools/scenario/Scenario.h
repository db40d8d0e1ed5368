#pragma once
// A scenario: a level set up with fixed inputs, and the steps played on it. Read from
// JSON by ReadScenario; played by RunScenario.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DrinkType.h"
#include "game/board/GridIndex.h"
#include "game/data/StuffType.h"
#include "game/data/PropType.h"

namespace game::tools {

// A scenario file or step that cannot be played; the text is one line naming the fault.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScenarioBoardEntry {
    GridIndex cell;
    std::vector<DrinkType> tray;            // a placed tray (empty: an obstacle instead)
    StuffType obstacle = StuffType::None;
    int hits = 1;
};

struct ScenarioStep {
    enum class Kind { Place, Desk, Hammer, Rocket, Refresh, Revive, Decline, Restart, Wait };
    Kind kind = Kind::Wait;
    std::vector<DrinkType> kinds;  // Place
    GridIndex cell;                // Place, Desk, Hammer
    int slot = 0;                  // Desk
    int column = 0;                // Rocket
    double seconds = 0.0;          // Wait
};

struct Scenario {
    static constexpr double kMaxWaitSeconds = 3600.0;

    int level = 1;
    std::optional<std::string> levelTable;
    std::optional<std::string> stuffTable;
    int seed = 1;
    std::optional<int> coins;
    std::map<PropType, int> props;
    bool guide = false;
    bool layout = true;
    std::vector<ScenarioBoardEntry> board;
    std::vector<ScenarioStep> steps;
};

// Reads a scenario; ScenarioError for anything malformed (unknown members included, so a
// misspelt member is not silently ignored).
Scenario ReadScenario(std::string_view json);
// Reads one step in the scenario's step format; `where` names it in the error.
ScenarioStep ReadScenarioStep(std::string_view json, const std::string& where);

}  // namespace game::tools
