#pragma once
// The base of everything that occupies a cell: trays and the obstacles (box, grass, lock
// box). It carries the occupant's kind, whether a tray may stand on it, how many more
// hits an obstacle takes, and its cell; the three virtual operations are how the board
// sets up, hits and removes an occupant without knowing its kind.
//
// While active, an occupant leaves with the level: going home or on to the next level
// (the events OnBackHome and OnNextLevel) removes it.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/board/GridIndex.h"
#include "game/data/StuffType.h"

namespace game {

class StuffBase : public engine::Component {
public:
    // Where, relative to the occupant, its break effects appear, and which they are.
    glm::vec3 effectOffset{0.0f, 0.2f, 0.0f};
    std::vector<std::string> effectNames{"Bang", "ConfettiDirectionalRainbow"};

    StuffType Type() const { return type_; }
    bool IsCanPlace() const { return isCanPlace_; }
    void SetIsCanPlace(bool canPlace) { isCanPlace_ = canPlace; }
    int ObsDestroyNum() const { return obsDestroyNum_; }
    void SetObsDestroyNum(int hits) { obsDestroyNum_ = hits; }
    GridIndex Index() const { return index_; }
    void SetIndex(GridIndex index) { index_ = index; }

    // Stores the kind, the hits an obstacle takes and its cell.
    virtual void Init(StuffType type, int obsDestroyNum, GridIndex index);
    // A hit on the occupant (a neighbouring clear, a prop). The plain occupant shows
    // its break effects and is otherwise not changed by it, never calling `callback`;
    // kinds that can go away call it once they are really gone.
    virtual void DestroyThis(std::function<void()> callback);
    // Plays every effect of effectNames, in order, at `origin` + effectOffset. The
    // effects stand on their own: they play out even when the occupant goes at once.
    engine::Task<void> PlayEffect(glm::vec3 origin);
    // Removes the occupant for good at the end of its level: no hits left, its removal
    // reported towards the level's targets, its object destroyed at once.
    virtual void BackHome();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the occupant does when the level is left; trays override it.
    virtual void LeaveLevel() { BackHome(); }

private:
    // A listener met later in the same broadcast may already have destroyed this one.
    void OnLevelLeft() {
        if (IsAlive()) LeaveLevel();
    }

    StuffType type_ = StuffType::None;
    bool isCanPlace_ = false;
    int obsDestroyNum_ = 0;
    GridIndex index_;
};

}  // namespace game
