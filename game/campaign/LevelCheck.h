#pragma once
// LevelCheck: whether the level ConfigManager has loaded can be played to its end.
//
// The table reader only knows whether a table is well-formed; a level can still be read
// cleanly and be unwinnable or broken: a round that is skipped, a target kind no tray can
// carry, a weight list that is read as "three figures" because its weights do not add
// up, more box targets than boxes, a lock-box target (openings are never counted), a box
// walled in where no clear can reach it. Content authors and the balancing tools run this
// check over a level before playing it; every finding is one readable line that names the
// table and what to change.
#include <string>
#include <vector>

namespace game {

class ConfigManager;

class LevelCheck {
public:
    // Largest hit count a box may start with (the box model has that many looks).
    static constexpr int kMaxBoxHits = 3;
    // Fewest cells a level may start with that can take a tray.
    static constexpr int kMinFreeCells = 12;

    // Findings for the current level of `config` (empty when the level is sound).
    // `level` only names the tables in the messages.
    static std::vector<std::string> Check(const ConfigManager& config, int level);
};

}  // namespace game
