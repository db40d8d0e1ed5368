#pragma once
// The animated object of a prop that acts on the board (hammer, rocket): where it acts,
// how far it flies, the cell it strikes and the effects it plays there.
//
// A prop acts from its Init until it is put away (pooled or destroyed); while any prop
// acts, the level judges no defeat: the strike may free the cell the bench lacked.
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

    // How many props are acting now.
    static int Acting() { return acting_; }

    void OnDisable() override { StopActing(); }
    void OnDestroy() override { StopActing(); }

private:
    void StopActing();

    bool isActing_ = false;
    static inline int acting_ = 0;
};

}  // namespace game
