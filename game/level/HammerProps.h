#pragma once
// The hammer: it appears beside the struck cell, swings, and at the hit empties that
// cell (OneRemoveProp), goes back to the pool and plays its effects there.
#include "game/level/PropsBase.h"

namespace game {

class HammerProps : public PropsBase {
public:
    // From its appearance to the hit, in game seconds (the swing's hit frame).
    static constexpr double kHitSeconds = 0.5;

    // Whose stored values the hit uses (the template sets it; this one when unset).
    HammerProps* props = nullptr;
    glm::vec3 offset{1.0f, 0.0f, -1.0f};

    void Init(glm::vec3 startPoint, float flyDis, GridIndex index, std::vector<std::string> effectNames) override;
    void PlayAni() override;
    void OnHammerHit();
};

}  // namespace game
