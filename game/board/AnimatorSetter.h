#pragma once
// Fires a state-machine trigger after clearing every trigger still pending, so that two
// requests in quick succession leave only the last one behind.
#include <string_view>

namespace engine {
class Animator;
}

namespace game {

class AnimatorSetter {
public:
    static void SmartSetTrigger(engine::Animator& animator, std::string_view trigger);
    static void SmartSetTrigger(engine::Animator& animator, int triggerCode);
    static void ResetAllActiveTriggers(engine::Animator& animator);
};

}  // namespace game
