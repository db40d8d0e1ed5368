#pragma once
// What the event system tells a handler about one pointer event. One instance lives for
// a whole press (down .. drags .. up), so handlers see where the press began and which
// objects took the press and the drag.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // movement since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where the current press began
    float scrollDelta = 0.0f;       // scroll wheel steps, positive away from the user
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that handles the drag
};

}  // namespace engine
