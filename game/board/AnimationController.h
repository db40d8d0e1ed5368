#pragma once
// Switches a figure's animation state machine between its idle variants and its
// victory animation. The battle controller asks for a new idle every few seconds; a
// figure whose tray is cleared plays Victory.
#include "engine/async/Timers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/EnAnimationType.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    // A pending idle timer of whoever schedules one; cancelled with the figure.
    engine::TimerHandle idleRegister;

    void Start() override;
    void OnDestroy() override;

    void ChangeCondition(EnAnimationType type);
    // Idle_a to Idle_e, uniformly; Idle_f is kept for the guide's pose and never drawn.
    static EnAnimationType RandomIdle();
    void ChangeIdleAni();
};

}  // namespace game
