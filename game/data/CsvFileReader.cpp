/*
 * Reads a table one row at a time from a stream, undoing only the quoting of its cells. ReadRow
 * takes a line, keeps its text in the row and passes it to SplitRow, which walks it with a single
 * position that stops on each separating comma.
 */
#include "game/data/CsvFileReader.h"

#include <string>

namespace game {

CsvFileReader::CsvFileReader(const std::filesystem::path& file) : file_(file, std::ios::binary), in_(&file_) {}

std::vector<std::string> CsvFileReader::SplitRow(std::string_view line) {
    std::vector<std::string> cells;
    size_t pos = 0;
    while (pos < line.size()) {
        std::string cell;
        if (line[pos] == '"') {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] == '"') {
                    // A doubled quote stands for one and the cell goes on, so `"a""b"` gives
                    // `a"b`; a lone quote closes the cell.
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        cell += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;  // the closing quote
                    break;
                }
                cell += line[pos++];
            }
            const size_t comma = line.find(',', pos);
            pos = comma == std::string_view::npos ? line.size() : comma;
        } else {
            const size_t comma = line.find(',', pos);
            const size_t end = comma == std::string_view::npos ? line.size() : comma;
            cell.assign(line.substr(pos, end - pos));
            pos = end;
        }
        cells.push_back(std::move(cell));
        if (pos < line.size()) ++pos;  // past the comma
        if (pos == line.size() && !line.empty() && line.back() == ',') break;  // a final comma adds nothing
    }
    return cells;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
    std::string line;
    if (!in_ || !std::getline(*in_, line)) return false;
    // The file is opened in binary mode, so a CR LF ending leaves its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    row.LineText = line;
    // On this return LineText is already empty, while row.cells still holds the cells it had
    // before the call.
    if (line.empty()) return false;
    row.cells = SplitRow(line);
    return !row.cells.empty();
}

}  // namespace game
