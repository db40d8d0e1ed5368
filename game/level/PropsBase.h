#pragma once
// The animated object of a prop that acts on the board (hammer, rocket): where it acts,
// how far it flies, the cell it strikes and the effects it plays there.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/board/GridIndex.h"

namespace game {

class PropsBase : public engine::Component {
public:
    glm::vec3 effectOffset{0.0f, 0.2f, 0.0f};
    glm::vec3 startPoint{0.0f};
    float flyDis = 0.0f;
    GridIndex index;
    std::vector<std::string> effectNames;

    // Stores the values, then starts the prop's animation.
    virtual void Init(glm::vec3 startPoint, float flyDis, GridIndex index, std::vector<std::string> effectNames);
    virtual void PlayAni() {}
    // Plays the effects one after another at `origin` (each as soon as it is made).
    engine::Task<void> PlayEffect(std::vector<std::string> names, glm::vec3 origin);
};

}  // namespace game
