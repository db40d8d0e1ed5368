#pragma once
// One cell of the work bench. It refers to (never owns) the tray standing on it and the
// obstacle in it; an occupant destroyed elsewhere simply reads as absent, which is how a
// cell becomes free when its tray is struck or destroys itself.
//
// While active it answers the hammer (OneRemoveProp with its index); from Init until it
// is destroyed it answers the revive (OnRevive), which clears the central 2 x 2 cells.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/GridIndex.h"

namespace game {

class StuffBase;
class Tray;

class Grid : public engine::Component {
public:
    void Init(GridIndex index);

    GridIndex Index() const { return index_; }
    const glm::vec3& GridPos() const { return gridPos_; }
    void SetGridPos(const glm::vec3& pos) { gridPos_ = pos; }

    // Slot 0: the tray on the cell. Slot 1: the obstacle in it.
    Tray* GetTray() const;
    void SetTray(Tray* tray);
    StuffBase* GetStuff() const;
    void SetStuff(StuffBase* stuff);

    // True when the cell is taken: it holds a tray or an obstacle.
    bool GridIsNull() const;
    // True when a tray may land here: no tray, and no obstacle or one that takes trays.
    bool CanTakeTray() const;

    // Removes the obstacle (through its BackHome) and empties the slot.
    void DestroyStuff();
    // Strikes the tray (its DestroyThis); the slot reads as free once the tray is gone.
    void DestroyTray();
    void DestroyAll();

    // The hammer: clears this cell when `index` is its own.
    void PropDestroyTray(GridIndex index);
    // The revive: clears this cell when it is one of the four central cells.
    void OnRevivePropUse();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GridIndex index_;
    glm::vec3 gridPos_{0.0f};
    std::array<engine::Ref<StuffBase>, 2> stuffs_;
    bool listensToRevive_ = false;
};

}  // namespace game
