#pragma once
// What the game's screens need of any button: its transform, the size of its rectangle
// and its click event.
#include <glm/vec2.hpp>

#include "game/ui/UiEvent.h"

namespace engine {
class Transform;
}

namespace game {

class IButton {
public:
    virtual ~IButton() = default;
    virtual engine::Transform& trans() = 0;
    virtual glm::vec2 size() const = 0;
    virtual UiEvent<>& onClick() = 0;
};

}  // namespace game
