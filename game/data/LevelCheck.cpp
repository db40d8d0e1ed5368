/*
 * Checks one level in two passes and gathers the results as findings rather than stopping at the
 * first problem. The layout is read first into a 6 by 4 board, because the round checks compare
 * their targets with the obstacles on it. The rounds are then checked row by row, and last the
 * board's shape: room for trays, reachable boxes, room for double trays. Level and layout findings
 * go into separate lists that are joined at the end, so the level's rows come first although the
 * layout is read first.
 */
#include "game/data/LevelCheck.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "game/data/DrinkType.h"
#include "game/data/StuffType.h"

namespace game {

namespace {

// The refusal texts for RowID and for tray fillings spell out the 6 of kRows and kMaxFigures, so a
// change here has to be made there too.
constexpr int kRows = 6;
constexpr int kColumns = 4;
constexpr int kMaxFigures = 6;  // a tray's slots
constexpr int kBox = static_cast<int>(DrinkType::Box);
constexpr int kGrass = static_cast<int>(DrinkType::Grass);
constexpr int kLockBox = static_cast<int>(DrinkType::LockBox);
constexpr int kKey = static_cast<int>(DrinkType::Key);

// The board as the cells load it: (StuffType value, count) or (-1, -1) for an empty cell.
using Board = std::array<std::array<Pair<int, int>, kColumns>, kRows>;

// Grass and empty cells (-1) do not block, so both count as free cells and as neighbours from
// which a box can be reached.
bool Blocks(int stuff) {
    return stuff == static_cast<int>(StuffType::Box) || stuff == static_cast<int>(StuffType::LockBox);
}

// Gives the name with the number behind it, or the number alone when EnumName hands back just
// that, so a kind without a name does not read "99 (99)".
std::string KindName(int kind) {
    const std::string name = EnumName(static_cast<DrinkType>(kind));
    const std::string number = std::to_string(kind);
    return name == number ? number : name + " (" + number + ")";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Stream output drops trailing zeros, so a sum of 0.9 reads "0.9" where std::to_string would give
// "0.900000".
std::string Short(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Findings of one table, each at a line and a column.
class Findings {
public:
    Findings(const std::string& table, TableFindings& out) : table_(table), out_(out) {}
    void Refuse(int line, std::string column, std::string what) {
        Add(TableFinding::Kind::Refusal, line, std::move(column), std::move(what));
    }
    void Warn(int line, std::string column, std::string what) {
        Add(TableFinding::Kind::Warning, line, std::move(column), std::move(what));
    }

private:
    void Add(TableFinding::Kind kind, int line, std::string column, std::string what) {
        out_.push_back({kind, table_, line, std::move(column), std::move(what)});
    }
    // Both members are references: the table's name and the list must outlive this object. Several
    // Findings may append to one list, as Check does for the layout.
    const std::string& table_;
    TableFindings& out_;
};

// Reads the layout into the board its cells load, finding what the cells cannot load.
class LayoutReader {
public:
    LayoutReader(const ConfigTable<StuffConfigData>& layout, TableFindings& out)
        : layout_(layout), findings_(layout.file, out) {
        // Board rows the table does not list keep this value and so count as empty.
        for (auto& row : board_) row.fill({-1, -1});
    }

    // Goes through the records once and keeps the first line seen for each valid RowID. A row that
    // is off the board or listed twice is refused, but its cells are still read, so their faults
    // are reported in the same run.
    Board Read() {
        std::map<int, int> lineOfRow;
        for (size_t i = 0; i < layout_.records.size(); ++i) {
            const StuffConfigData& record = layout_.records[i];
            const int line = layout_.LineOf(i);
            bool placed = false;
            if (record.RowID < 1 || record.RowID > kRows) {
                findings_.Refuse(line, "RowID", std::to_string(record.RowID) + " is off the board (rows 1 to 6)");
            } else if (const auto first = lineOfRow.find(record.RowID); first != lineOfRow.end()) {
                findings_.Refuse(line, "RowID",
                                 "row " + std::to_string(record.RowID) + " is listed twice (first at line " +
                                     std::to_string(first->second) + ")");
            } else {
                lineOfRow[record.RowID] = line;
                placed = true;
            }
            // Column returns null outside 0 to 3, so the dereference below relies on kColumns not
            // exceeding the columns of StuffConfigData.
            for (int c = 0; c < kColumns; ++c) {
                const std::optional<Pair<int, int>> cell =
                    ReadCell(*record.Column(c), line, "Col" + std::to_string(c + 1));
                // RowID counts from 1 and the board from 0: row 3 lands in board_[2]. With a
                // repeated RowID the first record's cells stay, and a refused cell stays empty.
                if (placed && cell) board_[record.RowID - 1][c] = *cell;
            }
        }
        return board_;
    }

    // Takes a 0-based board row and returns the line of the first record for it, the same record
    // Read placed. The result is 0, meaning no line, when the table does not list the row.
    int LineOfBoardRow(int row) const {
        for (size_t i = 0; i < layout_.records.size(); ++i)
            if (layout_.records[i].RowID == row + 1) return layout_.LineOf(i);
        return 0;
    }

private:
    // The obstacle of a non-empty cell that loads; nothing for an empty or refused one.
    std::optional<Pair<int, int>> ReadCell(const std::string& text, int line, const std::string& column) {
        if (text.empty()) return std::nullopt;
        const std::optional<Pair<int, int>> cell = LevelCheck::ParseCell(text);
        if (!cell) {
            findings_.Refuse(line, column,
                             Quoted(text) + " is not an obstacle (Box, Grass, LockBox), a bar and a count");
            return std::nullopt;
        }
        const auto [stuff, count] = *cell;
        const bool box = stuff == static_cast<int>(StuffType::Box);
        // ParseCell accepts the names None and Tray as well, since they are StuffType entries;
        // "Tray|1" gets through there and is refused here.
        if (!box && stuff != static_cast<int>(StuffType::Grass) && stuff != static_cast<int>(StuffType::LockBox)) {
            findings_.Refuse(line, column, Quoted(text) + ": a layout places obstacles only (Box, Grass, LockBox)");
            return std::nullopt;
        }
        if (count < 1) {
            findings_.Refuse(line, column, Quoted(text) + ": an obstacle takes 1 hit or more");
            return std::nullopt;
        }
        if (box && count > LevelCheck::kMaxBoxHits) {
            findings_.Refuse(line, column,
                             Quoted(text) + ": a box takes 1 to " + std::to_string(LevelCheck::kMaxBoxHits) +
                                 " hits (it has a look for each)");
            return std::nullopt;
        }
        // Only a warning, so the cell is still returned and placed on the board, unlike in the
        // refusals above.
        if (!box && count != 1)
            findings_.Warn(line, column, Quoted(text) + ": grass and lock boxes go at the first clear; give them 1");
        return cell;
    }

    const ConfigTable<StuffConfigData>& layout_;
    Findings findings_;
    Board board_;
};

// Looks at the board as a whole, after the single cells have been judged. Refused cells are empty
// on it and therefore count as free, so the number of free cells can be higher than the author's
// text suggests.
void CheckBoard(const Board& board, const LayoutReader& reader, bool doubleTrays, Findings& out) {
    int free = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (!Blocks(board[r][c].First)) {
                ++free;
                continue;
            }
            if (board[r][c].First != static_cast<int>(StuffType::Box)) continue;
            bool reachable = false;
            // The four side neighbours; diagonals do not count. The bounds test comes before the
            // lookup: a box in the corner (0, 0) has only (0, 1) and (1, 0) to look at. One
            // neighbour without a box or lock box is enough.
            for (auto [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
                const int nr = r + dr, nc = c + dc;
                if (nr >= 0 && nr < kRows && nc >= 0 && nc < kColumns && !Blocks(board[nr][nc].First)) reachable = true;
            }
            if (!reachable)
                out.Warn(reader.LineOfBoardRow(r), "Col" + std::to_string(c + 1),
                         "the box has no neighbouring cell where a tray can be cleared");
        }
    // Returns at once, because the warnings about too few cells or no room for double trays would
    // only repeat this refusal.
    if (free == 0) {
        out.Refuse(0, "", "no cell can take a tray: every cell holds a box or a lock box");
        return;
    }
    // Of the 24 cells, 12 may be blocked without a warning; with 13 blocked, 11 are free and it is
    // given.
    if (free < LevelCheck::kMinFreeCells)
        out.Warn(0, "",
                 std::to_string(free) + " cells can take a tray; a level needs at least " +
                     std::to_string(LevelCheck::kMinFreeCells));
    if (!doubleTrays) return;
    // The desk only deals a double tray where one column has two free cells above each
    // other; a layout without such room makes the double trays a rule on paper.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 1; r < kRows; ++r)
            if (!Blocks(board[r][c].First) && !Blocks(board[r - 1][c].First)) return;
    // Reached only when no column had such a pair, since the loop returns at the first one.
    out.Warn(0, "", "double trays are allowed but no column has two free cells above each other");
}

// The round rows of a level table, checked row by row.
class RoundsCheck {
public:
    RoundsCheck(const ConfigTable<LevelConfigData>& level, const Board& board, const std::set<int>& catalogueKinds,
                TableFindings& out)
        : level_(level), board_(board), kinds_(catalogueKinds), findings_(level.file, out) {}

    // Numbering has to run first: it fills firstRowOfRound_, which tells the loop below which row
    // of a round is the one whose fillings count. A refused row does not end the loop, so the
    // remaining rows are checked too.
    void Run() {
        const auto& rows = level_.records;
        if (rows.empty()) return;  // an endless level
        Numbering();
        std::map<int, std::set<int>> kindsOfRound;
        // 64 bits wide because out-of-range group counts are refused but still added, and their
        // sum could overflow an int.
        int64_t keyGroups = 0;
        bool firstRoundHasFigures = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const LevelConfigData& row = rows[i];
            const int line = level_.LineOf(i);
            const auto first = firstRowOfRound_.find(row.TargetId);
            Fillings(row, line, first != firstRowOfRound_.end() && first->second == i);
            Target(row, line);
            if (row.DrinkGroupNum < 1 || row.DrinkGroupNum > LevelCheck::kMaxDrinkGroups)
                findings_.Refuse(line, "DrinkGroupNum",
                                 std::to_string(row.DrinkGroupNum) + " groups: a target asks for 1 to " +
                                     std::to_string(LevelCheck::kMaxDrinkGroups));
            if (row.GenerateDoubleTray != 0 && row.GenerateDoubleTray != 1)
                findings_.Refuse(line, "GenerateDoubleTray",
                                 std::to_string(row.GenerateDoubleTray) + " is neither 0 nor 1");
            else if (i > 0 && row.GenerateDoubleTray != rows.front().GenerateDoubleTray)
                findings_.Warn(line, "GenerateDoubleTray", "differs from the first row (only the first row is read)");
            // The insert is part of the test: it records the kind for this round and fails if an
            // earlier row already did. Negative rounds are left out, having been refused by
            // Numbering.
            if (row.TargetId >= 0 && !kindsOfRound[row.TargetId].insert(row.DrinkId).second)
                findings_.Warn(line, "DrinkId",
                               "round " + std::to_string(row.TargetId) + " names " + KindName(row.DrinkId) +
                                   " twice (the later row's count is asked)");
            if (row.DrinkId == kKey) {
                // Adds up Key groups over all rounds and refuses only the row at which the total
                // passes the number of lock boxes. With 2 lock boxes and Key rows of 1, 1 and 3
                // groups the totals are 1, 2 and 5, so the third row is refused; a fourth would
                // start from 5, no longer within, and add no second refusal. A layout without lock
                // boxes sets no limit.
                const bool within = keyGroups <= LockBoxes();
                keyGroups += row.DrinkGroupNum;
                if (LockBoxes() > 0 && within && keyGroups > LockBoxes())
                    findings_.Refuse(line, "DrinkGroupNum",
                                     "asks for " + std::to_string(keyGroups) +
                                         " Key groups in all but the layout has " + std::to_string(LockBoxes()) +
                                         " lock boxes (keys go when the last one opens)");
            }
            if (row.TargetId == 0 && IsFigureKind(static_cast<DrinkType>(row.DrinkId)) && row.DrinkId != kKey)
                firstRoundHasFigures = true;
        }
        // Without a round 0 there is no row to point at, and at(0) would throw; Numbering has
        // already refused such a table.
        if (!firstRoundHasFigures && firstRowOfRound_.contains(0))
            findings_.Refuse(level_.LineOf(firstRowOfRound_.at(0)), "DrinkId",
                             "round 0 names no figure kind but the Key, so its trays would hold nothing else");
    }

private:
    // Rounds are numbered 0, 1, 2 ... without a gap; the rows of a round stand together.
    void Numbering() {
        // Starts below the first valid round, so a leading round 0 is not taken for a step back.
        int latest = -1;
        for (size_t i = 0; i < level_.records.size(); ++i) {
            const int round = level_.records[i].TargetId;
            const int line = level_.LineOf(i);
            if (round < 0) {
                findings_.Refuse(line, "TargetId",
                                 std::to_string(round) + " is below 0; rounds are numbered 0, 1, 2 ...");
                continue;
            }
            if (round < latest)
                findings_.Warn(line, "TargetId",
                               "round " + std::to_string(round) + " after round " + std::to_string(latest) +
                                   "; keep each round's rows together, in order");
            // emplace leaves an existing entry alone, so the index stays that of the round's first
            // row even when its rows are apart.
            firstRowOfRound_.emplace(round, i);
            latest = std::max(latest, round);
        }
        // The map is sorted by round, so this finds gaps whatever the order of the rows: 0, 2, 1
        // only brings the warning above, while 0, 1, 3 is refused at round 3 for want of round 2.
        // It stops at the first gap, because the rounds after it would all be off the count as
        // well.
        int expected = 0;
        for (const auto& [round, first] : firstRowOfRound_) {
            if (round != expected) {
                findings_.Refuse(level_.LineOf(first), "TargetId",
                                 "round " + std::to_string(round) + " without a round " + std::to_string(expected) +
                                     " before it; rounds are numbered 0, 1, 2 ... without a gap");
                return;
            }
            ++expected;
        }
    }

    // The weighted tray fillings, read from a round's first row only.
    void Fillings(const LevelConfigData& row, int line, bool firstOfRound) {
        const std::string column = "DrinkNumPerTray";
        if (row.DrinkNumPerTray.empty()) {
            if (firstOfRound)
                findings_.Warn(line, column,
                               "the first row of round " + std::to_string(row.TargetId) +
                                   " has no tray fillings, so its trays get three figures");
            return;
        }
        // The entries of such a row are still checked below, so a malformed one is refused even
        // though the row is not read.
        if (!firstOfRound) findings_.Warn(line, column, "only the first row of a round is read");
        std::set<int> counts;
        double sum = 0.0;
        bool readable = true;
        for (const std::string& entry : row.DrinkNumPerTray) {
            const std::optional<TrayFilling> filling = LevelConfigData::ParseFilling(entry);
            if (!filling) {
                findings_.Refuse(line, column, Quoted(entry) + " is not a count, a bar and a weight (such as 2|0.5)");
                readable = false;
                continue;
            }
            if (filling->count < 1 || filling->count > kMaxFigures) {
                findings_.Refuse(line, column, Quoted(entry) + ": a tray holds 1 to 6 figures");
                readable = false;
            }
            // Written as a negated comparison so that a NaN is refused too; "weight <= 0" would
            // let it pass.
            if (!(filling->weight > 0.0f)) {
                findings_.Refuse(line, column, Quoted(entry) + ": a weight is a number above 0");
                readable = false;
            }
            // A repeated count still adds its weight to the sum: "2|0.5" twice gives this warning
            // but no complaint about the total.
            if (firstOfRound && !counts.insert(filling->count).second)
                findings_.Warn(
                    line, column,
                    "the count " + std::to_string(filling->count) + " is listed twice (only the first is used)");
            sum += filling->weight;
        }
        // The tolerance absorbs rounding: three weights of 0.3333 add up to 0.9999 and pass, three
        // of 0.33 give 0.99 and are reported. An entry that was refused suppresses the warning, as
        // the sum would then mean little.
        if (firstOfRound && readable && std::fabs(sum - 1.0) > 1e-3)
            findings_.Warn(line, column, "the weights add up to " + Short(sum) + ", not 1");
    }

    // A target the round can meet: a kind the trays carry, or obstacles the board has.
    void Target(const LevelConfigData& row, int line) {
        // Obstacles are sorted out before the catalogue is asked, so a Box or Grass target does
        // not need a catalogue entry. The Key is a figure kind here and does need one.
        const int kind = row.DrinkId;
        if (kind == kLockBox) {
            findings_.Refuse(line, "DrinkId",
                             "opening a lock box is not counted, so a LockBox target is never met; "
                             "ask for Key groups instead");
        } else if (kind == kBox || kind == kGrass) {
            // Each row is compared with the layout by itself, not added to another row of the same
            // kind, because the later row's count replaces the earlier one. After round 0 the
            // number is not compared at all.
            const int have = ObstacleCells(kind == kBox ? StuffType::Box : StuffType::Grass);
            if (row.TargetId > 0)
                findings_.Warn(line, "DrinkId",
                               KindName(kind) + " after round 0: obstacles broken in earlier rounds are gone");
            else if (row.DrinkGroupNum > have)
                findings_.Refuse(line, "DrinkGroupNum",
                                 "asks for " + std::to_string(row.DrinkGroupNum) + " of " + KindName(kind) +
                                     " but the layout has " + std::to_string(have));
        } else if (!kinds_.contains(kind)) {
            findings_.Refuse(
                line, "DrinkId",
                IsFigureKind(static_cast<DrinkType>(kind))
                    ? KindName(kind) + " is not in the animal catalogue"
                    : std::to_string(kind) + " is neither a kind of the animal catalogue nor an obstacle (Box, Grass)");
        }
    }

    // Counts cells, not hits: "Box|3" adds 1. The comparison is a bool that adds 0 or 1.
    int ObstacleCells(StuffType type) const {
        int n = 0;
        for (const auto& row : board_)
            for (const auto& cell : row) n += cell.First == static_cast<int>(type);
        return n;
    }
    int LockBoxes() const { return ObstacleCells(StuffType::LockBox); }

    // The table, board and kinds are held by reference, so they must outlive the check; Check runs
    // it as a temporary while all three exist.
    const ConfigTable<LevelConfigData>& level_;
    const Board& board_;
    const std::set<int>& kinds_;
    Findings findings_;
    std::map<int, size_t> firstRowOfRound_;
};

}  // namespace

// Splits at the first bar. The name must match exactly, white space included, while the count is
// trimmed: "Box| 3" gives (2, 3), but "Box |3" gives nothing. The count's range is left to the
// caller.
std::optional<Pair<int, int>> LevelCheck::ParseCell(std::string_view cell) {
    const size_t bar = cell.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view name = cell.substr(0, bar);
    std::optional<StuffType> type;
    for (const auto& [value, entryName] : EnumNames<StuffType>::entries)
        if (entryName == name) type = value;
    if (!type) return std::nullopt;
    try {
        const auto count = CsvConvert<int>::Parse(csv::Trim(cell.substr(bar + 1)));
        if (!count) return std::nullopt;
        return Pair<int, int>{static_cast<int>(*type), *count};
    } catch (const CsvConvertError&) {
        return std::nullopt;
    }
}

// Searches the name table, so a new DrinkType value counts as a kind only once it has an entry in
// EnumNames.
bool LevelCheck::IsKind(int id) {
    for (const auto& [kind, name] : EnumNames<DrinkType>::entries)
        if (static_cast<int>(kind) == id) return true;
    return false;
}

// The board must be read before RoundsCheck runs, since targets and Key groups are measured
// against it. The reader is kept until CheckBoard, which asks it for the lines of board rows.
TableFindings LevelCheck::Check(const ConfigTable<LevelConfigData>& level, const ConfigTable<StuffConfigData>& layout,
                                const std::set<int>& catalogueKinds) {
    TableFindings levelFindings;
    TableFindings layoutFindings;
    LayoutReader reader(layout, layoutFindings);
    const Board board = reader.Read();
    RoundsCheck(level, board, catalogueKinds, levelFindings).Run();
    // An endless level has no rows, so the emptiness test must come before front().
    const bool doubleTrays = !level.records.empty() && level.records.front().GenerateDoubleTray == 1;
    // Writes to the same list as the reader, so findings about the whole board follow those about
    // single cells.
    Findings layoutOut(layout.file, layoutFindings);
    CheckBoard(board, reader, doubleTrays, layoutOut);
    levelFindings.insert(levelFindings.end(), layoutFindings.begin(), layoutFindings.end());
    return levelFindings;
}

}  // namespace game
