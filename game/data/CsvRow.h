#pragma once
// One line of a comma-separated file as cells, for writing and reading tables row by
// row. LineText is the line as written or read.
#include <string>
#include <vector>

namespace game {

struct CsvRow {
    std::vector<std::string> cells;
    std::string LineText;
};

}  // namespace game
