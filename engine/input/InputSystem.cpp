/*
 * Turns queued raw events into per-frame state and pointer hooks. The Push methods just append;
 * Dispatch clears the frame's flags, drains the queue in order and passes pointer events to
 * HandlePointer. That updates the state first, then asks the interface receiver, then routes an
 * unclaimed press through PressCollider. The held flag, the claim and the pressed object outlast a
 * frame, lasting from press to release.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

void InputSystem::PushPointerDown(glm::vec2 screen) { queue_.push_back({.phase = PointerPhase::Down, .position = screen}); }
void InputSystem::PushPointerMove(glm::vec2 screen) { queue_.push_back({.phase = PointerPhase::Move, .position = screen}); }
void InputSystem::PushPointerUp(glm::vec2 screen) { queue_.push_back({.phase = PointerPhase::Up, .position = screen}); }
void InputSystem::PushScroll(float steps) { queue_.push_back({.phase = PointerPhase::Scroll, .scroll = steps}); }
void InputSystem::PushKey(Key key) { queue_.push_back({.key = key}); }

void InputSystem::Dispatch() {
    downThisFrame_ = upThisFrame_ = pressedThisFrame_ = false;
    scroll_ = 0.0f;
    keysDown_.reset();
    // Events pushed by handlers during dispatch belong to the next frame.
    std::vector<Queued> events;
    // The swap also keeps the loop valid: a handler that pushes grows queue_, not the vector being
    // walked.
    events.swap(queue_);
    for (const Queued& e : events) {
        if (e.key) {
            keysDown_.set(static_cast<size_t>(*e.key));
            continue;
        }
        // A scroll happens where the pointer already is.
        HandlePointer(e.phase, e.phase == PointerPhase::Scroll ? position_ : e.position, e.scroll);
    }
    // A collider press in this frame already sent OnPointerPressed, so holding starts a frame
    // later. After a claimed press pressed_ is empty and nothing is sent.
    if (held_ && !pressedThisFrame_) SendToPressed(&Component::OnPointerHeld);
}

void InputSystem::HandlePointer(PointerPhase phase, glm::vec2 position, float scroll) {
    // Closing the old press first, at its last position, lets its object receive OnPointerReleased
    // before pressed_ is replaced.
    if (phase == PointerPhase::Down && held_) HandlePointer(PointerPhase::Up, position_, 0.0f);  // a lost release
    if (phase == PointerPhase::Up && !held_) return;  // a release without a press (it began off-window)

    PointerEvent event;
    event.phase = phase;
    event.position = position;
    // Needs the old position_, so it comes before the assignment below: from (10, 10) to (14, 7)
    // gives (4, -3).
    event.delta = position - position_;
    event.scroll = scroll;
    position_ = position;
    if (phase == PointerPhase::Down) {
        held_ = true;
        downThisFrame_ = true;
    } else if (phase == PointerPhase::Up) {
        held_ = false;
        upThisFrame_ = true;
    } else if (phase == PointerPhase::Scroll) {
        scroll_ += scroll;
    }
    event.pressed = held_;

    const bool claimed = receiver_ && receiver_->OnPointer(event);
    if (phase == PointerPhase::Down) {
        claimedByInterface_ = claimed;
        if (!claimed) PressCollider();
    } else if (phase == PointerPhase::Up) {
        // The claim stored at the press decides, not the receiver's answer to this Up.
        if (!claimedByInterface_) SendToPressed(&Component::OnPointerReleased);
        claimedByInterface_ = false;
        pressed_.Reset();
    }
}

void InputSystem::PressCollider() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const LayerMask mask{camera->cullingMask().value() & ~LayerMask::Only(Layers::IgnoreRaycast).value()};
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position_), Physics::kInfinity, mask);
    if (!hit) return;
    pressed_ = hit->gameObject;
    pressedThisFrame_ = true;
    SendToPressed(&Component::OnPointerPressed);
}

void InputSystem::SendToPressed(void (Component::*hook)()) {
    GameObject* g = pressed_.Get();
    if (!g || !g->activeInHierarchy()) return;
    const auto& components = g->components();
    // Size and liveness are checked again at each step because a hook may change the component
    // list or destroy the object.
    for (size_t i = 0; i < components.size() && g->IsAlive(); ++i) {
        Component* c = components[i].get();
        if (c->isActiveAndEnabled()) (c->*hook)();
    }
}

}  // namespace engine
