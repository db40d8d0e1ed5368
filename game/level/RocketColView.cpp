#include "game/level/RocketColView.h"

#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"
#include "game/level/PropManager.h"

namespace game {

void RocketColView::Launch() {
    if (!PropManager::Instance().CanUseProp()) return;
    // From 2 units before the row-5 cell to 1 unit beyond the row-0 cell.
    const glm::vec3 a = WorkBench::GetPoint({5, index});
    const glm::vec3 b = WorkBench::GetPoint({0, index});
    const glm::vec3 start{a.x, a.y + 0.4f, a.z - 2.0f};
    PropManager::Instance().UseProp(PropType::ColumnRemove, start, b.z - start.z + 1.0f, {0, 0}).Forget();
    EventManager::Instance().BroadCast(EventEnum::RocketClosePropUI);
}

}  // namespace game
