/*
 * Turns findings into text and picks the first refusal in list order, passing over warnings.
 */
#include "game/data/TableFinding.h"

namespace game {

std::string TableFinding::Line() const {
    std::string out = table;
    if (line > 0) out += ": line " + std::to_string(line);
    if (!column.empty()) out += ": column " + column;
    if (kind == Kind::Warning) out += ": warning";
    return out + ": " + what;
}

std::optional<std::string> FirstRefusal(const TableFindings& findings) {
    for (const TableFinding& f : findings)
        if (f.kind == TableFinding::Kind::Refusal) return f.Line();
    return std::nullopt;
}

}  // namespace game
