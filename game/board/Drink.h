#pragma once
// One figure on a tray: its kind and the cell of the tray that last held it on the board.
// Its object is a child of the tray that holds it. In the scene it also has its
// animation controller (idle variants, victory) and the sway of its parts, which runs
// while its tray is carried.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/DrinkType.h"
#include "game/board/GridIndex.h"

namespace game {

class AnimationController;
class SwayBone;

class Drink : public engine::Component {
public:
    static constexpr double kRemoveSeconds = 0.5;

    engine::Ref<game::AnimationController> animationController;
    std::vector<engine::Ref<SwayBone>> SwayBones;

    DrinkType Type() const { return type_; }
    void SetType(DrinkType type) { type_ = type; }

    // Written by every tray when it is placed and whenever it lays its figures out.
    GridIndex HomeIndex() const { return homeIndex_; }
    void SetHomeIndex(GridIndex index) { homeIndex_ = index; }

    game::AnimationController* AnimationController() const { return animationController.Get(); }

    // Switches the sway of the figure's parts on or off; a new figure starts still.
    void ChangeSwayBoneState(bool state);
    // The figure cheers (its tray has been cleared).
    void AddLidAnim();
    // A key puffs into smoke; other figures have no effect of their own.
    void PlayEffect();
    // Smoke, a 0.5 s shrink, then the figure is gone (a key used up).
    void Anim();

private:
    DrinkType type_ = DrinkType::Udon;
    GridIndex homeIndex_;
};

}  // namespace game
