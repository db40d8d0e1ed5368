#pragma once
// CatalogueCheck: whether the animal and prop catalogues can be used. The configuration
// refuses a catalogue for its first refusal when it loads; the data check lists every
// finding.
//
// Animals, refused: an Id that is no figure or obstacle kind, or listed twice; a Color
// that is not red, green and blue from 0 to 255.
// Props, refused: a prop listed twice; a Coin price below 0 (buying would pay the
// player). Warned about: a prop without a row (it can never be bought).
#include "game/data/AnimalConfigData.h"
#include "game/data/ConfigTable.h"
#include "game/data/PropConfigData.h"
#include "game/data/TableFinding.h"

namespace game {

class CatalogueCheck {
public:
    static TableFindings Animals(const ConfigTable<AnimalConfigData>& animals);
    static TableFindings Props(const ConfigTable<PropConfigData>& props);
};

}  // namespace game
