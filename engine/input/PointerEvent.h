#pragma once
// One event of the primary pointer (mouse or first finger) in screen pixels, origin at
// the bottom-left corner, y up.
#include <glm/glm.hpp>

namespace engine {

enum class PointerPhase { Down, Move, Up, Scroll };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};    // movement since the previous pointer event
    float scroll = 0.0f;      // wheel steps for Scroll, positive away from the user
    bool pressed = false;     // whether the pointer is down after this event
};

}  // namespace engine
