/*
 * Reads the level rows and obstacle layout that a ConfigManager currently holds and turns each
 * broken rule into one line of text. Check first copies the layout into a 6 by 4 grid, then runs
 * the rounds, targets and layout passes in that order. The passes share one Findings object, so
 * the lines keep that order. A pass that finds something, or gives up early, does not stop the
 * next one, so a single run can report problems from all three.
 */
#include "game/campaign/LevelCheck.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "game/board/DrinkType.h"
#include "game/board/StuffType.h"
#include "game/data/ConfigManager.h"
#include "game/data/CsvConvert.h"

namespace game {

namespace {

constexpr int kRows = 6;
constexpr int kColumns = 4;

// Each line gets its table name at the moment it is added, so Check has to set both names before
// the first pass runs.
struct Findings {
    std::string levelTable;
    std::string layoutTable;
    std::vector<std::string> lines;

    void Level(const std::string& what) { lines.push_back(levelTable + ": " + what); }
    void Layout(const std::string& what) { lines.push_back(layoutTable + ": " + what); }
};

// Turns a zero-based record index into a count from 1. It counts records, so index 0 is "row 1"
// whatever lines stand above it in the table.
std::string RowName(size_t index) { return "row " + std::to_string(index + 1); }

// When EnumName gives back just the digits, they are used alone, so a message says "57" and not
// "57 (57)".
std::string KindName(int kind) {
    const std::string name = EnumName(static_cast<DrinkType>(kind));
    const std::string number = std::to_string(kind);
    return name == number ? number : name + " (" + number + ")";
}

// One "count|weight" entry of a round's tray fillings.
struct Filling {
    int count = 0;
    float weight = 0.0f;
};

// Splits at the first bar: "3|0.5" gives count 3 and weight 0.5, while "3" gives nothing. A
// further bar stays in the weight text for the float parser to judge. An empty parse result and a
// CsvConvertError both become nullopt, so one bad entry cannot end the whole check. Ranges are
// left to CheckFillings.
std::optional<Filling> ParseFilling(std::string_view entry) {
    const size_t bar = entry.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    try {
        const auto count = CsvConvert<int>::Parse(entry.substr(0, bar));
        const auto weight = CsvConvert<float>::Parse(entry.substr(bar + 1));
        if (!count || !weight) return std::nullopt;
        return Filling{*count, *weight};
    } catch (const CsvConvertError&) {
        return std::nullopt;
    }
}

// The tray fillings are read from the first row of a round only: a round without them
// deals three figures a tray, and weights that do not add up to one make the missing
// share fall back to three figures, which is never what the author wrote.
void CheckFillings(const LevelConfigData& first, size_t row, Findings& out) {
    if (first.DrinkNumPerTray.empty()) {
        out.Level(RowName(row) + ": the first row of round " + std::to_string(first.TargetId) +
                  " needs DrinkNumPerTray (count|weight entries)");
        // Going on without entries would leave the sum at 0 and add a second finding about the
        // same empty column.
        return;
    }
    std::set<int> counts;
    float sum = 0.0f;
    for (const std::string& entry : first.DrinkNumPerTray) {
        const auto filling = ParseFilling(entry);
        if (!filling) {
            out.Level(RowName(row) + ": DrinkNumPerTray entry \"" + entry + "\" is not a count, a bar and a weight");
            // A malformed entry adds nothing to the sum, so it can also cause the finding about
            // the total: "3|0.5" with "4-0.5" reports the second entry and then a sum of 0.5.
            continue;
        }
        if (filling->count < 1 || filling->count > 6)
            out.Level(RowName(row) + ": DrinkNumPerTray entry \"" + entry + "\": a tray holds 1 to 6 figures");
        if (filling->weight <= 0.0f)
            out.Level(RowName(row) + ": DrinkNumPerTray entry \"" + entry + "\": the weight must be above 0");
        if (!counts.insert(filling->count).second)
            out.Level(RowName(row) + ": DrinkNumPerTray lists the count " + std::to_string(filling->count) +
                      " twice (only the first is used)");
        // Weights out of range or belonging to a repeated count are added too, so the total covers
        // every entry that could be parsed.
        sum += filling->weight;
    }
    // Float sums are rarely exact, hence the tolerance. Three weights of 0.3333 add up to 0.9999
    // and pass; three of 0.33 add up to 0.99 and are reported.
    if (std::fabs(sum - 1.0f) > 1e-3f)
        out.Level(RowName(row) + ": the DrinkNumPerTray weights add up to " + std::to_string(sum) + ", not 1");
}

void CheckRounds(const std::vector<LevelConfigData>& rows, Findings& out) {
    // Starting at -1 forces the first row to have TargetId 0. After that a row either stays in the
    // current round or opens the next one: 0, 0, 1, 2 passes, while 0, 2 fails at its second row
    // because 2 is neither 0 nor 1.
    int round = -1;
    std::set<int> kindsOfRound;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelConfigData& row = rows[i];
        if (row.TargetId == round + 1) {
            round = row.TargetId;
            // A kind may come back in a later round; only a repeat within one round is reported.
            kindsOfRound.clear();
            CheckFillings(row, i, out);
        } else if (row.TargetId != round) {
            const std::string after = round < 0 ? " in the first row" : " after round " + std::to_string(round);
            out.Level(RowName(i) + ": TargetId " + std::to_string(row.TargetId) + after +
                      "; rounds are numbered from 0 without gaps, in table order");
            // Past a numbering break it is unclear which round a row belongs to, so the remaining
            // rows are left unchecked instead of being judged against the wrong round.
            return;
        } else if (!row.DrinkNumPerTray.empty()) {
            out.Level(RowName(i) + ": DrinkNumPerTray is only read from the first row of a round");
        }
        if (!kindsOfRound.insert(row.DrinkId).second)
            out.Level(RowName(i) + ": round " + std::to_string(round) + " names " + KindName(row.DrinkId) + " twice");
        if (row.DrinkGroupNum < 1)
            out.Level(RowName(i) + ": DrinkGroupNum must be 1 or more");
        // The value itself is judged first, so a row with 2 gets the range finding only and not
        // the one about differing from the first row as well.
        if (row.GenerateDoubleTray != 0 && row.GenerateDoubleTray != 1)
            out.Level(RowName(i) + ": GenerateDoubleTray is 0 or 1");
        else if (row.GenerateDoubleTray != rows.front().GenerateDoubleTray)
            out.Level(RowName(i) + ": GenerateDoubleTray differs from the first row (only the first row is read)");
    }
}

using Layout = std::array<std::array<Pair<int, int>, kColumns>, kRows>;

// Grass and the empty value -1 do not block: a tray can stand on such a cell from the start.
bool Blocks(int stuff) {
    return stuff == static_cast<int>(StuffType::Box) || stuff == static_cast<int>(StuffType::LockBox);
}

void CheckLayout(const ConfigManager& config, const Layout& layout, bool doubleTrays, Findings& out) {
    // Row ids are checked on the table rows, not on the grid. GetStuff looks a row up by its id
    // and stops at the first match, so a row off the board or listed twice leaves no trace in the
    // grid.
    std::set<int> rowIds;
    for (const StuffConfigData& row : config.StuffConfigData) {
        if (row.RowID < 1 || row.RowID > kRows)
            out.Layout("RowID " + std::to_string(row.RowID) + " is off the board (rows 1 to 6)");
        else if (!rowIds.insert(row.RowID).second)
            out.Layout("RowID " + std::to_string(row.RowID) + " is listed twice (only the first is read)");
    }
    int free = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const auto [stuff, count] = layout[r][c];
            const std::string cell = "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1);
            if (stuff == static_cast<int>(StuffType::Box)) {
                if (count < 1 || count > LevelCheck::kMaxBoxHits)
                    out.Layout(cell + ": a box takes 1 to " + std::to_string(LevelCheck::kMaxBoxHits) + " hits");
                // Only the four side neighbours count, judged on the starting layout. A box in the
                // corner at row 1 column 1 has just two of them; if both hold a box or lock box it
                // is reported, while grass or an empty cell on either side is enough.
                bool reachable = false;
                for (auto [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
                    const int nr = r + dr, nc = c + dc;
                    if (nr >= 0 && nr < kRows && nc >= 0 && nc < kColumns && !Blocks(layout[nr][nc].First)) reachable = true;
                }
                if (!reachable) out.Layout(cell + ": the box has no neighbouring cell where a tray can be cleared");
            } else if (stuff == static_cast<int>(StuffType::Grass) || stuff == static_cast<int>(StuffType::LockBox)) {
                if (count != 1) out.Layout(cell + ": grass and lock boxes go at the first clear; give them 1");
            } else if (stuff != -1) {
                out.Layout(cell + ": a layout places obstacles only (Box, Grass, LockBox)");
            }
            // Of the 24 cells at least kMinFreeCells (12) must stay open, so 12 boxes and lock
            // boxes together still pass and 13 leave 11 free cells, which is reported.
            if (!Blocks(stuff)) ++free;
        }
    if (free < LevelCheck::kMinFreeCells)
        out.Layout(std::to_string(free) + " cells can take a tray; a level needs at least " +
                   std::to_string(LevelCheck::kMinFreeCells));
    if (doubleTrays) {
        // The desk only offers a double tray where one column has two free cells above
        // each other; a layout without such room would make the double trays a rule on paper.
        bool room = false;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 1; r < kRows; ++r)
                if (layout[r][c].First != static_cast<int>(StuffType::Box) &&
                    layout[r - 1][c].First != static_cast<int>(StuffType::Box))
                    room = true;
        if (!room) out.Layout("double trays are allowed but no column has two free cells above each other");
    }
}

// Targets a round can actually meet: kinds the trays can carry, and obstacles the board has.
void CheckTargets(const ConfigManager& config, const Layout& layout, Findings& out) {
    // Counts cells, not hits: a box that takes 3 hits is still one box towards a target.
    std::map<int, int> obstacles;  // StuffType value -> cells
    for (const auto& row : layout)
        for (const auto& cell : row) obstacles[cell.First] += 1;
    const int lockBoxes = config.GetCurrentLevelLockBoxCount();
    int keyGroups = 0;
    bool firstRoundHasFigures = false;
    const std::vector<LevelConfigData>& rows = config.CurLevelConfigData;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelConfigData& row = rows[i];
        const int kind = row.DrinkId;
        const bool figure = IsFigureKind(static_cast<DrinkType>(kind));
        if (figure && !config.GetAnimalData(kind)) {
            out.Level(RowName(i) + ": " + KindName(kind) + " is not in the animal catalogue");
        } else if (kind == static_cast<int>(DrinkType::LockBox)) {
            out.Level(RowName(i) + ": opening a lock box is not counted, so a LockBox target is never met; "
                                   "ask for Key groups instead");
        } else if (kind == static_cast<int>(DrinkType::Box) || kind == static_cast<int>(DrinkType::Grass)) {
            // Obstacles broken in an earlier round are gone: they can only be asked for at the start.
            const StuffType stuff = kind == static_cast<int>(DrinkType::Box) ? StuffType::Box : StuffType::Grass;
            // A kind the layout lacks reads as 0 here, so asking for even one of it is reported.
            const int have = obstacles[static_cast<int>(stuff)];
            if (row.TargetId != 0)
                out.Level(RowName(i) + ": " + KindName(kind) + " can only be a target of round 0");
            else if (row.DrinkGroupNum > have)
                out.Level(RowName(i) + ": asks for " + std::to_string(row.DrinkGroupNum) + " of " + KindName(kind) +
                          " but the layout has " + std::to_string(have));
        } else if (!figure) {
            out.Level(RowName(i) + ": " + std::to_string(kind) + " is no figure or obstacle kind");
        }
        // Key groups are summed over all rounds because the lock boxes belong to the whole level.
        // Two rounds asking for 2 groups each make 4, too many for a layout with 3 lock boxes.
        if (kind == static_cast<int>(DrinkType::Key)) keyGroups += row.DrinkGroupNum;
        if (row.TargetId == 0 && figure && kind != static_cast<int>(DrinkType::Key)) firstRoundHasFigures = true;
    }
    // Keys leave every tray when the last lock box opens; groups asked beyond the lock
    // boxes could then only come from keys dealt afterwards.
    if (lockBoxes > 0 && keyGroups > lockBoxes)
        out.Level("asks for " + std::to_string(keyGroups) + " Key groups but the layout has " +
                  std::to_string(lockBoxes) + " lock boxes");
    if (!rows.empty() && !firstRoundHasFigures)
        out.Level("round 0 names no figure kind other than Key, so the first trays would be empty");
}

}  // namespace

// The level must already be loaded into `config`; nothing is read from disk here, and another
// `level` number would only put the wrong table names into the messages.
std::vector<std::string> LevelCheck::Check(const ConfigManager& config, int level) {
    Findings out;
    out.levelTable = "Level_" + std::to_string(level);
    out.layoutTable = "Stuff_" + std::to_string(level);
    Layout layout;
    // Must be filled before the targets and layout passes, which both read it. GetStuff gives -1,
    // -1 for an empty cell or an absent row, but throws ConfigError on text it cannot parse; that
    // error leaves Check with no findings returned.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) layout[r][c] = config.GetStuff(r, c);
    CheckRounds(config.CurLevelConfigData, out);
    CheckTargets(config, layout, out);
    CheckLayout(config, layout, config.AllowCreateDoubleTray(), out);
    return out.lines;
}

}  // namespace game
