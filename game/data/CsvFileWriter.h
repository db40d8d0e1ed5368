#pragma once
// Writes table rows: cells joined with ","; a cell holding `"` or `,` is written in
// quotes with every `"` doubled. Other cells are written as they are, so a cell with a
// line break makes a line the reader will split.
#include <filesystem>
#include <fstream>
#include <ostream>

#include "game/data/CsvRow.h"

namespace game {

class CsvFileWriter {
public:
    explicit CsvFileWriter(std::ostream& out) : out_(&out) {}
    explicit CsvFileWriter(const std::filesystem::path& file, bool append = false);

    bool ok() const { return out_ && out_->good(); }

    // Sets row.LineText to the row's text.
    static void FormatRow(CsvRow& row);
    // Formats the row and writes it with a line end.
    void WriteRow(CsvRow& row);

private:
    std::ofstream file_;
    std::ostream* out_ = nullptr;
};

}  // namespace game
