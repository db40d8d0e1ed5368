// `critter-bench table RECORD FILE`: reads a configuration table the way the game does
// and prints its records as a JSON array, one object per record with the fields by
// name (arrays as arrays, enumerations by name). A table that cannot be read prints
// the reason on stderr and exits with 2, so content authors can check a table.
#include "app/TableCommand.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"
#include "game/data/AnimalConfigData.h"
#include "game/data/CsvHelper.h"
#include "game/data/LevelConfigData.h"
#include "game/data/PropConfigData.h"
#include "game/data/StuffConfigData.h"

namespace {

using Json = nlohmann::ordered_json;

template <class V>
Json ToJson(const V& value) {
    if constexpr (std::is_enum_v<V>) {
        return game::EnumName(value);
    } else if constexpr (std::is_same_v<V, float>) {
        // Through the float's own shortest text, so 0.1 prints as 0.1 and not as the double nearest it.
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        return std::strtod(std::string(buf, end).c_str(), nullptr);
    } else if constexpr (requires { value.begin(); } && !std::is_same_v<V, std::string>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        return value;
    }
}

template <class T>
void PrintTable(const std::string& file) {
    const std::vector<T> records = game::CsvHelper::ReadFile<T>(file, '#', game::CsvMode::Strict);
    Json out = Json::array();
    for (const T& record : records) {
        Json object = Json::object();
        game::ForEachCsvColumn<T>([&](const auto& column) { object[std::string(column.name)] = ToJson(record.*column.member); });
        out.push_back(std::move(object));
    }
    std::cout << out.dump(2) << "\n";
}

}  // namespace

void RegisterTableCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("table", "Read a configuration table and print its records as JSON");
    static std::string record;
    static std::string file;
    cmd->add_option("RECORD", record, "Record type of the table")
        ->required()
        ->check(CLI::IsMember({"LevelConfigData", "AnimalConfigData", "PropConfigData", "StuffConfigData"}));
    cmd->add_option("FILE", file, "Table file (comma-separated, # comments)")->required();
    cmd->callback([] {
        try {
            if (record == "LevelConfigData") PrintTable<game::LevelConfigData>(file);
            else if (record == "AnimalConfigData") PrintTable<game::AnimalConfigData>(file);
            else if (record == "PropConfigData") PrintTable<game::PropConfigData>(file);
            else PrintTable<game::StuffConfigData>(file);
        } catch (const game::CsvError& e) {
            std::cerr << "critter-bench table: " << e.what() << "\n";
            throw CLI::RuntimeError(2);
        }
    });
}
