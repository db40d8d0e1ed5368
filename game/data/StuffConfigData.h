#pragma once
// One row of a board layout table ("Stuff_" + level). A cell is empty, or a content
// kind name, a bar and its hit count, such as "Box|3".
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/base/Pair.h"
#include "game/data/CsvColumn.h"

namespace game {

struct StuffConfigData {
    int RowID = 0;  // board row, from 1
    std::string Col1;
    std::string Col2;
    std::string Col3;
    std::string Col4;

    // The cell's content, from 0: (StuffType value, count) for a content kind name
    // (matched exactly), a bar and a whole number; nothing when the cell is not that.
    static std::optional<Pair<int, int>> ParseCell(std::string_view cell);
    // Col1 ... Col4 by column 0 ... 3; null outside them.
    const std::string* Column(int colId) const;

    static constexpr auto Columns() {
        using R = StuffConfigData;
        return std::tuple{CsvColumn("RowID", &R::RowID), CsvColumn("Col1", &R::Col1), CsvColumn("Col2", &R::Col2),
                          CsvColumn("Col3", &R::Col3), CsvColumn("Col4", &R::Col4)};
    }
};

}  // namespace game
