#pragma once
// LevelCheck: whether one level's tables (its rows "Level_<N>" and its board layout
// "Stuff_<N>") can be played, and played as their author meant.
//
// The table reader only knows whether a table is well-formed; a level can still be read
// cleanly and be unwinnable or broken. The configuration runs this check whenever it
// loads a level and refuses the level for its first refusal; the data check and the
// tests list every finding.
//
// Refused, because the level cannot be played correctly:
// - rounds (TargetId) that do not run 0, 1, 2 ... without a gap, or a negative one;
// - a DrinkId naming neither a kind of the animal catalogue nor an obstacle (Box,
//   Grass); a LockBox target (opening a lock box is not counted, so it is never met);
// - DrinkGroupNum below 1 or above kMaxDrinkGroups (the tray supply multiplies it);
// - a DrinkNumPerTray entry that is not "count|weight", a count outside 1 ... 6, a
//   weight that is not above 0; GenerateDoubleTray other than 0 or 1;
// - more Box or Grass groups asked of round 0 than the layout has; more Key groups than
//   lock boxes (keys leave the trays when the last lock box opens); a first round that
//   names no figure kind but the Key (its trays would hold nothing else);
// - a layout row outside 1 ... 6 or listed twice; a cell that is not an obstacle (Box,
//   Grass, LockBox), a bar and a count; a count below 1; a box of more hits than it
//   has looks (kMaxBoxHits); a board where no cell can take a tray.
// Warned about, because the level plays by the rules but most likely not as meant:
// - a round's rows apart from each other or out of order;
// - a round's first row without DrinkNumPerTray (its trays get three figures), weights
//   that do not add up to 1, a count listed twice, DrinkNumPerTray or a different
//   GenerateDoubleTray on a row that is not read;
// - a round naming one kind twice (the later row's count is asked);
// - an obstacle target after round 0 (obstacles broken before it are gone);
// - grass or a lock box with a count other than 1 (they go at the first clear), a box
//   that no clear can reach, fewer than kMinFreeCells cells that take a tray, double
//   trays allowed where no column has two free cells above each other.
#include <optional>
#include <set>
#include <string_view>

#include "game/base/Pair.h"

#include "game/data/ConfigTable.h"
#include "game/data/LevelConfigData.h"
#include "game/data/StuffConfigData.h"
#include "game/data/TableFinding.h"

namespace game {

class LevelCheck {
public:
    // Largest hit count a box may start with (the box model has that many looks).
    static constexpr int kMaxBoxHits = 3;
    // Fewest cells a level should start with that can take a tray.
    static constexpr int kMinFreeCells = 12;
    // Most groups one target may ask for: far beyond any level, and small enough for
    // every sum the supply and the targets make of it.
    static constexpr int kMaxDrinkGroups = 9999;

    // The tables name the board's kinds by number (DrinkId, the catalogue's Id) and by
    // name (layout cells). These two read them as the board does, in one place, so the
    // rest of the configuration does not lean on the board's headers.
    //
    // True for the kinds the game has, figures and obstacles alike (DrinkType values):
    // the ones an animal catalogue row may describe.
    static bool IsKind(int id);
    // A layout cell's content: (StuffType value, count) for a content kind's name
    // (matched exactly), a bar and a whole number; nothing when the cell is not that.
    static std::optional<Pair<int, int>> ParseCell(std::string_view cell);

    // Every finding of the level, in table order (its rows first, then its layout).
    // `catalogueKinds` are the Ids of the animal catalogue, the kinds a target may name.
    static TableFindings Check(const ConfigTable<LevelConfigData>& level, const ConfigTable<StuffConfigData>& layout,
                               const std::set<int>& catalogueKinds);
};

}  // namespace game
