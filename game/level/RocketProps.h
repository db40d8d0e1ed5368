#pragma once
// The rocket: it grows at the near end of a column, flies along it and empties every
// cell it passes (its trigger meets each cell's "GridItem" collider), then is destroyed.
#include "game/level/PropsBase.h"

namespace engine {
class Collider;
}

namespace game {

class RocketProps : public PropsBase {
public:
    void Init(glm::vec3 startPoint, float flyDis, GridIndex index, std::vector<std::string> effectNames) override;
    void PlayAni() override {}
    void Tween();
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
