#pragma once
// A configuration table as read: the file that names it in findings and errors, its
// records, and the line of the file each record stands on.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvHelper.h"

namespace game {

template <CsvRecord T>
struct ConfigTable {
    std::string file;
    std::vector<T> records;
    std::vector<int> lines;  // lines[i] is the line of records[i]

    // Reads `text` strictly, as the configuration reads all of its tables: CsvError
    // naming `file`, the line and the fault when it cannot.
    static ConfigTable Read(std::string file, std::string_view text) {
        std::vector<T> records = CsvHelper::ReadContent<T>(text, file, '#', CsvMode::Strict);
        std::vector<int> lines = csv::RecordLines(text, '#');
        return ConfigTable{std::move(file), std::move(records), std::move(lines)};
    }
    int LineOf(size_t record) const { return record < lines.size() ? lines[record] : 0; }
};

}  // namespace game
