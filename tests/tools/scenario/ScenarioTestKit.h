#pragma once
// Small builders for scenario tests: a level table, trays on the board, the events of a run.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"

namespace game::tools::scenariotest {

using nlohmann::json;

constexpr const char* kHeader = "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\\n";

inline json Play(const std::string& scenario) { return RunScenario(ReadScenario(scenario)); }

// The "level_table" member for `rows` (escaped newlines, as they stand in JSON).
inline std::string Level(const std::string& rows) {
    return std::string(R"("level_table":")") + kHeader + rows + "\"";
}

inline json Five(const char* kind) { return json::array({kind, kind, kind, kind, kind}); }

inline std::string Tray(int r, int c, const json& kinds) { return json{{"cell", {r, c}}, {"tray", kinds}}.dump(); }

// Every event of the run, in order.
inline std::vector<std::string> Events(const json& out) {
    std::vector<std::string> all;
    for (const auto& step : out["steps"])
        for (const auto& e : step["events"]) all.push_back(e);
    return all;
}

}  // namespace game::tools::scenariotest
