#pragma once
// The interface event system's side of pointer routing. It sees every pointer event
// before the scene's colliders do; claiming a press keeps that press, its moves and its
// release away from the colliders.
#include "engine/input/PointerEvent.h"

namespace engine {

class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;
    // For a Down event: true when the press landed on an interface element. The result
    // of other events is not used.
    virtual bool OnPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
