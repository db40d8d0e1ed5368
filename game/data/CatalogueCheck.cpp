/*
 * Walks the animal and prop tables record by record and collects what is wrong, each finding
 * carrying the table's file, line and column. Nothing is thrown here; ConfigManager::Init turns
 * the first refusal into a ConfigError. Findings about rows follow table order, and warnings about
 * props without a row come after them.
 */
#include "game/data/CatalogueCheck.h"

#include <map>
#include <sstream>

#include "game/data/LevelCheck.h"

namespace game {

namespace {

constexpr float kMaxColourComponent = 255.0f;

// Stream output keeps the number short: 300.5 prints as "300.5", where std::to_string would give
// "300.500000".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TableFinding Refusal(const std::string& table, int line, std::string column, std::string what) {
    return {TableFinding::Kind::Refusal, table, line, std::move(column), std::move(what)};
}

}  // namespace

TableFindings CatalogueCheck::Animals(const ConfigTable<AnimalConfigData>& animals) {
    TableFindings out;
    // emplace never overwrites, so a third listing of a kind still points to the line of the
    // first. Ids that are no valid kind are not entered, and so get one finding each and no
    // duplicate finding.
    std::map<int, int> lineOfKind;
    for (size_t i = 0; i < animals.records.size(); ++i) {
        const AnimalConfigData& animal = animals.records[i];
        const int line = animals.LineOf(i);
        if (!LevelCheck::IsKind(animal.Id))
            out.push_back(
                Refusal(animals.file, line, "Id", std::to_string(animal.Id) + " is no figure or obstacle kind"));
        else if (const auto [first, added] = lineOfKind.emplace(animal.Id, line); !added)
            out.push_back(Refusal(animals.file, line, "Id",
                                  "kind " + std::to_string(animal.Id) + " is listed twice (first at line " +
                                      std::to_string(first->second) + ")"));
        if (animal.Color.size() != 3) {
            out.push_back(
                Refusal(animals.file, line, "Color",
                        std::to_string(animal.Color.size()) + " components; a colour is red, green and blue"));
            // With the wrong number of components the range check is skipped, leaving one Color
            // finding for the row.
            continue;
        }
        for (float component : animal.Color)
            if (component < 0.0f || component > kMaxColourComponent) {
                out.push_back(Refusal(animals.file, line, "Color", Number(component) + " is outside 0 to 255"));
                // One finding per colour is enough: -1, 300, 0 reports only the -1.
                break;
            }
    }
    return out;
}

TableFindings CatalogueCheck::Props(const ConfigTable<PropConfigData>& props) {
    TableFindings out;
    std::map<PropType, int> lineOfProp;
    for (size_t i = 0; i < props.records.size(); ++i) {
        const PropConfigData& prop = props.records[i];
        const int line = props.LineOf(i);
        // Works as for animals: the first listing keeps its place in the map, and each later one
        // is refused with a pointer to it.
        if (const auto [first, added] = lineOfProp.emplace(prop.Prop, line); !added)
            out.push_back(Refusal(props.file, line, "Prop",
                                  std::string(EnumName(prop.Prop)) + " is listed twice (first at line " +
                                      std::to_string(first->second) + ")"));
        if (prop.Coin < 0)
            out.push_back(Refusal(props.file, line, "Coin",
                                  std::to_string(prop.Coin) + ": a price below 0 would pay the player for buying"));
    }
    for (const auto& [type, name] : EnumNames<PropType>::entries)
        if (!lineOfProp.contains(type))
            out.push_back({TableFinding::Kind::Warning, props.file, 0, "",
                           "no row for the prop " + std::string(name) + ", so it can never be bought"});
    return out;
}

}  // namespace game
