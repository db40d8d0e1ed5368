/*
 * Maps a 0-based column to its cell text; the pointer refers into this record.
 */
#include "game/data/StuffConfigData.h"

namespace game {

const std::string* StuffConfigData::Column(int colId) const {
    switch (colId) {
        case 0: return &Col1;
        case 1: return &Col2;
        case 2: return &Col3;
        case 3: return &Col4;
        default: return nullptr;
    }
}

}  // namespace game
