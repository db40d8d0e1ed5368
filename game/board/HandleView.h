#pragma once
// The bobbing hand that points at something new (a prop the first time it can be
// used): it rises 100 units and fades in, then goes back, forever, until closed; closing
// stops it and gives the object back to the instantiation pool.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class HandleView : public engine::Component {
public:
    static constexpr float kRise = 100.0f;

    // Set with the template.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float duration = 0.5f;

    engine::Sequence sequence;

    void PlayAnim();
    void CloseAnim();
};

}  // namespace game
