#pragma once
// One row of a level table ("Level_" + level): a target entry of one round.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/data/CsvColumn.h"

namespace game {

// One DrinkNumPerTray entry: trays of `count` figures, dealt with `weight`.
struct TrayFilling {
    int count = 0;
    float weight = 0.0f;
};

struct LevelConfigData {
    int TargetId = 0;       // 0-based round; rows with the same value form one round
    int DrinkId = 0;        // the figure kind (a DrinkType value)
    int DrinkGroupNum = 0;  // groups of that kind the round asks for
    // Weighted tray fillings such as "2|0.5" (figure count | weight), read from a
    // round's first row.
    std::vector<std::string> DrinkNumPerTray;
    int GenerateDoubleTray = 0;  // 1 allows two-cell trays; only the table's first row counts

    // "count|weight" (white space around either part allowed); nothing when malformed.
    static std::optional<TrayFilling> ParseFilling(std::string_view entry);

    static constexpr auto Columns() {
        using R = LevelConfigData;
        return std::tuple{CsvColumn("TargetId", &R::TargetId), CsvColumn("DrinkId", &R::DrinkId),
                          CsvColumn("DrinkGroupNum", &R::DrinkGroupNum),
                          CsvColumn("DrinkNumPerTray", &R::DrinkNumPerTray),
                          CsvColumn("GenerateDoubleTray", &R::GenerateDoubleTray)};
    }
};

}  // namespace game
