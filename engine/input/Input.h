#pragma once
// Static view of the current frame's input, as gameplay code reads it. Raw state: a
// press on the interface counts here too (only collider routing respects the claim).
#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {

class Input {
public:
    // Where the primary pointer is (or last was), in screen pixels.
    static glm::vec2 pointerPosition();
    // The pointer went down in this frame.
    static bool GetPointerDown();
    // The pointer is down.
    static bool GetPointer();
    // The pointer went up in this frame.
    static bool GetPointerUp();
    // The key was pressed in this frame.
    static bool GetKeyDown(Key key);
    // Wheel steps in this frame, positive away from the user.
    static float scrollDelta();
};

}  // namespace engine
