/*
 * Runs a state machine whose work happens in Step: at most one transition is taken, the clock
 * moves on, and the current state's pose function is called with the resulting time. Setting a
 * parameter only stores a float, so a trigger changes nothing until the next Step reads it.
 * Transitions hold names, which are looked up again on each Step, so they may be added before the
 * states and parameters they mention.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <cstdint>

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes can be stored in data.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, bytes above 127 would sign-extend where char is signed, and the hash
        // would differ between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    // Starts the entry state's clock; its first pose comes with the next Step.
    if (current_ < 0) Enter(0);
}

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    // A repeated name keeps the existing parameter with its type and value.
    if (Find(name)) return;
    // Hashed before the move below empties `name`.
    const int hash = StringToHash(name);
    parameters_.push_back({std::move(name), type, hash, 0.0f});
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::AddAnyStateTransition(std::string trigger, std::string to) {
    transitions_.push_back({std::nullopt, std::move(trigger), std::move(to)});
}

AnimatorParameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// If two names share a hash, the parameter added first is the one found.
AnimatorParameter* Animator::Find(int nameHash) {
    for (auto& p : parameters_)
        if (p.nameHash == nameHash) return &p;
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Find(name); p && p->type == AnimatorParameterType::Trigger) p->value = 1.0f;
}

void Animator::SetTrigger(int nameHash) {
    if (AnimatorParameter* p = Find(nameHash); p && p->type == AnimatorParameterType::Trigger) p->value = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Find(name); p && p->type == AnimatorParameterType::Trigger) p->value = 0.0f;
}

void Animator::ResetTrigger(int nameHash) {
    if (AnimatorParameter* p = Find(nameHash); p && p->type == AnimatorParameterType::Trigger) p->value = 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Bool && p->value != 0.0f;
}

void Animator::SetBool(std::string_view name, bool on) {
    if (AnimatorParameter* p = Find(name); p && p->type == AnimatorParameterType::Bool) p->value = on ? 1.0f : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Trigger && p->value != 0.0f;
}

const std::string& Animator::currentState() const {
    // Static, so the returned reference stays valid when there is no state yet.
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

int Animator::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) return static_cast<int>(i);
    return -1;
}

void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = 0.0f;
}

void Animator::Step(float dt) {
    if (current_ < 0) return;
    for (const Transition& t : transitions_) {
        // Transitions are tried in the order they were added, and the first that can be taken
        // wins.
        if (t.from && *t.from != currentState()) continue;
        AnimatorParameter* trigger = Find(t.trigger);
        const int to = IndexOf(t.to);
        // A transition to an unknown state is passed over with its trigger still set.
        if (!trigger || trigger->value == 0.0f || to < 0) continue;
        trigger->value = 0.0f;
        Enter(to);
        break;
    }
    stateTime_ += dt * speed_;
    const AnimatorState* state = &states_[static_cast<size_t>(current_)];
    // A state of length 0 or less never ends by itself; its time just keeps growing.
    if (state->length > 0.0f && stateTime_ >= state->length) {
        if (state->loop) {
            // Keeps the remainder, so loops do not drift: with length 1, a time of 2.3 becomes
            // 0.3.
            stateTime_ = std::fmod(stateTime_, state->length);
        } else if (const int next = IndexOf(state->next); next >= 0) {
            // Pose the clip's end first so the switch does not skip its last frame.
            if (state->pose) state->pose(gameObject(), state->length);
            // The overshoot is dropped: a 0.8 s clip that reached 0.85 hands over to a state
            // starting at 0.
            Enter(next);
            // The final pose call must use the state just entered, not the finished one.
            state = &states_[static_cast<size_t>(current_)];
        } else {
            stateTime_ = state->length;
        }
    }
    if (state->pose) state->pose(gameObject(), stateTime_);
}

void Animator::Update() { Step(Time::deltaTime()); }

}  // namespace engine
