#pragma once
// Grass in a cell: a tray may stand on it, and clearing a full tray on that cell removes
// it (reported as OnRefreshTarget with Grass).
#include "game/board/StuffBase.h"

namespace game {

class GrassObs : public StuffBase {
public:
    void DestroyThis(std::function<void()> callback) override;
};

}  // namespace game
