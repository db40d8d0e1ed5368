#pragma once
// A small animation state machine on an object: named states, each a procedural clip
// (a pose function of the time spent in the state) of a given length, and named
// parameters (triggers, bools, ints, floats). Transitions leave a state when a trigger
// is set (from one state or from any state), or when the clip has played to its end
// (to the state's `next`). A transition consumes its trigger; a trigger that no
// transition takes stays set until it is used or reset, as game engines' triggers do.
//
//   animator.AddState({.name = "Idle", .length = 1, .loop = true, .pose = bob});
//   animator.AddState({.name = "Victory", .length = 0.8f, .next = "Idle", .pose = jump});
//   animator.AddTrigger("Victory");
//   animator.AddAnyStateTransition("Victory", "Victory");
//   animator.SetTrigger("Victory");   // taken on the next update
//
// The clips advance with game time times `speed`, in the component's Update.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int nameHash = 0;
    float value = 0.0f;  // a set trigger or a true bool reads 1
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one play of the clip
    bool loop = false;    // a looping clip never ends by itself
    std::string next;     // where a finished clip goes; empty: it stays on its last pose
    // Poses the object at `t` seconds into the clip (0..length).
    std::function<void(GameObject&, float t)> pose;
};

class Animator : public Component {
public:
    // The hash that SetTrigger(int) and friends take for a parameter name.
    static int StringToHash(std::string_view name);

    // The first state added is the entry state.
    void AddState(AnimatorState state);
    void AddParameter(std::string name, AnimatorParameterType type);
    void AddTrigger(std::string name) { AddParameter(std::move(name), AnimatorParameterType::Trigger); }
    // Leaves `from` for `to` when `trigger` is set.
    void AddTransition(std::string from, std::string trigger, std::string to);
    // Leaves any state (also `to` itself, restarting it) for `to` when `trigger` is set.
    void AddAnyStateTransition(std::string trigger, std::string to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // Unknown names and hashes are ignored.
    void SetTrigger(std::string_view name);
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int nameHash);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool on);
    bool IsTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // The state playing now ("" before any state was added) and time spent in it.
    const std::string& currentState() const;
    float stateTime() const { return stateTime_; }
    // Runs one step of `dt` seconds (Update calls it with game time).
    void Step(float dt);

    void Update() override;

private:
    struct Transition {
        std::optional<std::string> from;  // none: any state
        std::string trigger;
        std::string to;
    };
    AnimatorParameter* Find(std::string_view name);
    const AnimatorParameter* Find(std::string_view name) const;
    AnimatorParameter* Find(int nameHash);
    int IndexOf(std::string_view state) const;
    void Enter(int state);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Transition> transitions_;
    int current_ = -1;
    float stateTime_ = 0.0f;
    float speed_ = 1.0f;
};

}  // namespace engine
