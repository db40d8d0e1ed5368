#pragma once
// One thing wrong with a configuration table, and whether the game refuses the table for
// it. A refusal is a table the game cannot play correctly (an unwinnable level, a value
// outside what the game can show or count); a warning is content the game plays by its
// rules but not as its author most likely meant (weights that do not add up, a value
// the game ignores). Loading refuses a table for its first refusal; the data check
// reports every finding.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct TableFinding {
    enum class Kind { Refusal, Warning };

    Kind kind = Kind::Refusal;
    std::string table;   // the table's file (or its address when it has none)
    int line = 0;        // the line in the file, from 1; 0 for the table as a whole
    std::string column;  // empty for the line as a whole
    std::string what;

    // "<table>: line <n>: column <c>: <what>", leaving out what does not apply; a
    // warning says so before what is wrong.
    std::string Line() const;
};

using TableFindings = std::vector<TableFinding>;

// The first refusal among `findings`, as its line; nothing when there is none.
std::optional<std::string> FirstRefusal(const TableFindings& findings);

}  // namespace game
