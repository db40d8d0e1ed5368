#pragma once
// One row of a board layout table ("Stuff_" + level). A cell is empty, or a content
// kind name, a bar and its hit count, such as "Box|3".
#include <string>
#include <tuple>

#include "game/data/CsvColumn.h"

namespace game {

struct StuffConfigData {
    int RowID = 0;  // board row, from 1
    std::string Col1;
    std::string Col2;
    std::string Col3;
    std::string Col4;

    // Col1 ... Col4 by column 0 ... 3; null outside them.
    const std::string* Column(int colId) const;

    static constexpr auto Columns() {
        using R = StuffConfigData;
        return std::tuple{CsvColumn("RowID", &R::RowID), CsvColumn("Col1", &R::Col1), CsvColumn("Col2", &R::Col2),
                          CsvColumn("Col3", &R::Col3), CsvColumn("Col4", &R::Col4)};
    }
};

}  // namespace game
