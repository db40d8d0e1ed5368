#pragma once
// Reads table rows line by line. A cell starting with `"` runs to the next `"` that is
// not doubled (or the end of the line), `""` standing for `"`; what follows the closing
// quote up to the next comma is dropped. Other cells run to the next comma. A comma at
// the very end of a line starts no further cell.
#include <filesystem>
#include <fstream>
#include <istream>
#include <string_view>

#include "game/data/CsvRow.h"

namespace game {

class CsvFileReader {
public:
    explicit CsvFileReader(std::istream& in) : in_(&in) {}
    explicit CsvFileReader(const std::filesystem::path& file);

    // Reads the next line into row; false at the end or on an empty line, else whether
    // the row holds at least one cell.
    bool ReadRow(CsvRow& row);

    static std::vector<std::string> SplitRow(std::string_view line);

private:
    std::ifstream file_;
    std::istream* in_ = nullptr;
};

}  // namespace game
