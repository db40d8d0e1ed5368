/*
 * Turns scenario JSON into a Scenario or a single ScenarioStep, checking everything before it is
 * stored. Small readers for numbers, text, cells and kinds each take a "where" label, which grows
 * on the way down ("step 2", then "step 2 cell"), so an error names the exact spot. The first
 * fault throws ScenarioError and no partial result is returned. Whole scenarios and single steps
 * share the same parsing and step code, so both accept the same step format.
 */
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/scenario/Scenario.h"
#include "game/base/EnumNames.h"

namespace game::tools {
namespace {

using nlohmann::json;

// Being noreturn, it lets callers use a value straight after the check, as Kinds does with *kind.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ScenarioError(where + ": " + what); }

// The object check comes first, so callers can go on to look up members by name.
void OnlyMembers(const json& object, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!object.is_object()) Fail(where, "must be an object");
    const std::set<std::string> names(allowed.begin(), allowed.end());
    for (const auto& [name, value] : object.items())
        if (!names.contains(name)) Fail(where, "unknown member \"" + name + "\"");
}

int Int(const json& value, const std::string& where, int min, int max) {
    if (!value.is_number_integer()) Fail(where, "must be a whole number");
    // Taken as 64 bits before the range check, so 3000000000 is refused as out of range instead of
    // being narrowed to some other int.
    const auto n = value.get<int64_t>();
    if (n < min || n > max) Fail(where, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(n);
}

bool Bool(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "must be true or false");
    return value.get<bool>();
}

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "must be a string");
    return value.get<std::string>();
}

GridIndex Cell(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) Fail(where, "must be [row, column]");
    // Both indices count from 0, so [5, 3] is the last cell.
    return {Int(value[0], where + " row", 0, 5), Int(value[1], where + " column", 0, 3)};
}

std::vector<DrinkType> Kinds(const json& value, const std::string& where) {
    if (!value.is_array() || value.empty() || value.size() > 6) Fail(where, "must list 1 to 6 kind names");
    std::vector<DrinkType> kinds;
    for (const json& name : value) {
        const std::string text = Text(name, where);
        const auto kind = ParseEnum<DrinkType>(text);
        // Comparing the name back with the text accepts only the exact spelling of a figure kind,
        // whatever else ParseEnum may let through.
        if (!kind || !IsFigureKind(*kind) || EnumName(*kind) != text) Fail(where, "no figure kind named \"" + text + "\"");
        kinds.push_back(*kind);
    }
    return kinds;
}

ScenarioBoardEntry BoardEntry(const json& value, const std::string& where) {
    OnlyMembers(value, where, {"cell", "tray", "obstacle", "hits"});
    if (!value.contains("cell")) Fail(where, "needs \"cell\"");
    ScenarioBoardEntry entry;
    entry.cell = Cell(value["cell"], where + " cell");
    const bool tray = value.contains("tray"), obstacle = value.contains("obstacle");
    // Equal flags mean both members were given or neither was; both cases are refused.
    if (tray == obstacle) Fail(where, "needs exactly one of \"tray\" and \"obstacle\"");
    if (tray) {
        if (value.contains("hits")) Fail(where, "\"hits\" belongs to an obstacle");
        entry.tray = Kinds(value["tray"], where + " tray");
        return entry;
    }
    const std::string name = Text(value["obstacle"], where + " obstacle");
    const auto type = ParseEnum<StuffType>(name);
    // A name that parses to another StuffType, such as None, is refused too, so an entry without a
    // tray always has a real obstacle.
    if (!type || (*type != StuffType::Box && *type != StuffType::Grass && *type != StuffType::LockBox))
        Fail(where + " obstacle", "must be \"Box\", \"Grass\" or \"LockBox\"");
    entry.obstacle = *type;
    if (value.contains("hits")) entry.hits = Int(value["hits"], where + " hits", 1, 99);
    return entry;
}

// The first action member found picks the branch, and OnlyMembers then refuses a second one: a
// step with both "place" and "desk" is read as a place and fails on "desk". Place and desk steps
// carry on to the shared "cell" check at the end; the others return from their own branch.
ScenarioStep Step(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "must be an object");
    ScenarioStep step;
    using K = ScenarioStep::Kind;
    if (value.contains("place")) {
        OnlyMembers(value, where, {"place", "cell"});
        step.kind = K::Place;
        step.kinds = Kinds(value["place"], where + " place");
    } else if (value.contains("desk")) {
        OnlyMembers(value, where, {"desk", "cell"});
        step.kind = K::Desk;
        step.slot = Int(value["desk"], where + " desk", 0, 2);
    } else if (value.contains("hammer")) {
        OnlyMembers(value, where, {"hammer"});
        step.kind = K::Hammer;
        step.cell = Cell(value["hammer"], where + " hammer");
        return step;
    } else if (value.contains("rocket")) {
        OnlyMembers(value, where, {"rocket"});
        step.kind = K::Rocket;
        step.column = Int(value["rocket"], where + " rocket", 0, 3);
        return step;
    } else if (value.contains("wait")) {
        OnlyMembers(value, where, {"wait"});
        step.kind = K::Wait;
        const json& s = value["wait"];
        // The type test must stay first, since get<double>() throws the JSON library's own
        // exception on a value that is not a number.
        if (!s.is_number() || !std::isfinite(s.get<double>()) || s.get<double>() < 0.0 ||
            s.get<double>() > Scenario::kMaxWaitSeconds)
            Fail(where + " wait", "must be a number of seconds from 0 to 3600");
        step.seconds = s.get<double>();
        return step;
    } else {
        for (const auto& [name, kind] : {std::pair{"refresh", K::Refresh}, {"revive", K::Revive}, {"decline", K::Decline},
                                         {"restart", K::Restart}})
            if (value.contains(name)) {
                OnlyMembers(value, where, {name});
                // These steps have no argument, so false is refused rather than taken as a step to
                // leave out.
                if (!Bool(value[name], where + " " + name)) Fail(where + " " + name, "must be true");
                step.kind = kind;
                return step;
            }
        // Fail does not return, so an unknown step never reaches the cell check below.
        Fail(where, "is no known step");
    }
    if (!value.contains("cell")) Fail(where, "needs \"cell\"");
    step.cell = Cell(value["cell"], where + " cell");
    return step;
}

}  // namespace

namespace {

json Parse(std::string_view text) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        // Rethrown as ScenarioError so that callers have one exception type to catch for bad
        // input.
        throw ScenarioError(std::string("not JSON: ") + e.what());
    }
}

}  // namespace

ScenarioStep ReadScenarioStep(std::string_view text, const std::string& where) { return Step(Parse(text), where); }

Scenario ReadScenario(std::string_view text) {
    const json root = Parse(text);
    OnlyMembers(root, "scenario", {"level", "level_table", "stuff_table", "seed", "coins", "props", "guide", "layout",
                                   "board", "steps"});
    // Absent members keep the defaults of Scenario. Each one is tested with contains first,
    // because operator[] on a const json must not be given a missing key.
    Scenario s;
    constexpr int kMax = std::numeric_limits<int>::max();
    if (root.contains("level")) s.level = Int(root["level"], "level", 1, 9999);
    if (root.contains("level_table")) s.levelTable = Text(root["level_table"], "level_table");
    if (root.contains("stuff_table")) s.stuffTable = Text(root["stuff_table"], "stuff_table");
    if (root.contains("seed")) s.seed = Int(root["seed"], "seed", std::numeric_limits<int>::min(), kMax);
    if (root.contains("coins")) s.coins = Int(root["coins"], "coins", 0, kMax);
    if (root.contains("props")) {
        OnlyMembers(root["props"], "props", {"Refresh", "OneRemove", "ColumnRemove"});
        // The optional is dereferenced unchecked: OnlyMembers has just limited the names, so any
        // name added to that list must also be a PropType name.
        for (const auto& [name, count] : root["props"].items())
            s.props[*ParseEnum<PropType>(name)] = Int(count, "props " + name, 0, 9999);
    }
    if (root.contains("guide")) s.guide = Bool(root["guide"], "guide");
    if (root.contains("layout")) s.layout = Bool(root["layout"], "layout");
    if (root.contains("board")) {
        if (!root["board"].is_array()) Fail("board", "must be a list");
        // Kept apart so that a cell may be given one tray and one obstacle, but not two of either.
        std::set<std::pair<int, int>> trays, obstacles;
        for (size_t i = 0; i < root["board"].size(); ++i) {
            const std::string where = "board " + std::to_string(i + 1);
            ScenarioBoardEntry e = BoardEntry(root["board"][i], where);
            // An empty tray list marks an obstacle entry; this holds because Kinds refuses an
            // empty list.
            auto& taken = e.tray.empty() ? obstacles : trays;
            if (!taken.insert({e.cell.row, e.cell.column}).second) Fail(where, "cell given twice");
            s.board.push_back(std::move(e));
        }
    }
    if (root.contains("steps")) {
        if (!root["steps"].is_array()) Fail("steps", "must be a list");
        // Steps are numbered from 1 in errors, like board entries, and keep the order of the file.
        for (size_t i = 0; i < root["steps"].size(); ++i)
            s.steps.push_back(Step(root["steps"][i], "step " + std::to_string(i + 1)));
    }
    return s;
}

}  // namespace game::tools
