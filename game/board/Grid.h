#pragma once
// One cell of the work bench. It refers to (never owns) the tray standing on it and the
// obstacle in it; an occupant destroyed elsewhere simply reads as absent, which is how a
// cell becomes free when its tray is struck or destroys itself.
//
// While active it answers the hammer (OneRemoveProp with its index); from Init until it
// is destroyed it answers the revive (OnRevive), which clears the central 2 x 2 cells.
//
// In the scene the cell lights up while a carried tray would land on it, flashes its
// effect when a full tray leaves it, and loads the obstacle the level's layout puts in
// it when it is made.
#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/GridIndex.h"

namespace game {

class StuffBase;
class Tray;
}  // namespace game

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class Grid : public engine::Component {
public:
    static constexpr double kHighlightSeconds = 0.2;
    static constexpr double kEffectSeconds = 0.5;

    // Set with the cell's template: the floor whose colour shows the highlight, its
    // normal and highlighted colours, and the effect shown when a full tray leaves.
    engine::Ref<engine::MeshRenderer> stay;
    std::array<glm::vec4, 2> colors{glm::vec4(1.0f), glm::vec4(1.0f)};
    engine::Ref<engine::GameObject> effect;
    engine::TimerHandle register_;

    // Stores the index, starts loading the cell's obstacle and answers the revive.
    void Init(GridIndex index);
    engine::MeshRenderer* Stay() const;

    // The highlight of a carried tray over the cell, on and off.
    void OnTrayStayAnim();
    void OnTrayLeftAnim();
    // Shows the cell's effect for 0.5 s.
    void PlayEffect();
    // Puts the obstacle the level's layout names for this cell into it; a failure is
    // logged and leaves the cell empty.
    engine::Task<void> LoadStuffName(int rowID, int colID);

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
    void Highlight(float scale, const glm::vec4& color);

    GridIndex index_;
    glm::vec3 gridPos_{0.0f};
    std::array<engine::Ref<StuffBase>, 2> stuffs_;
    bool listensToRevive_ = false;
    bool lit_ = false;
};

}  // namespace game
