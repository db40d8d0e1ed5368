/*
 * Turns a row's cells into one line, quoting where needed so that commas and quotes inside a cell
 * survive, and writes it to the stream.
 */
#include "game/data/CsvFileWriter.h"

namespace game {

CsvFileWriter::CsvFileWriter(const std::filesystem::path& file, bool append)
    : file_(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc)), out_(&file_) {}

void CsvFileWriter::FormatRow(CsvRow& row) {
    std::string line;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        if (i) line += ',';
        const std::string& cell = row.cells[i];
        // `a,b` is written as `"a,b"` and `a"b` as `"a""b"`; a cell without either character goes
        // out bare.
        if (cell.find_first_of("\",") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    row.LineText = std::move(line);
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    FormatRow(row);
    *out_ << row.LineText << '\n';
}

}  // namespace game
