#pragma once
// The current engine's input (engine.input()). The window, or a test, pushes raw events;
// they wait in a queue and are dispatched, in order, in the input phase of the next
// Tick, before any component updates. Dispatch
//  - keeps the frame's state that Input reads (pointer position, pressed / held /
//    released this frame, keys pressed this frame, scroll);
//  - hands every pointer event to the interface receiver first; a press it claims, with
//    its moves and its release, stays away from the colliders;
//  - otherwise sends a press to the object whose collider the main camera sees under
//    the pointer: OnPointerPressed, then OnPointerHeld once in every later frame while
//    the pointer stays down (wherever it has moved), then OnPointerReleased — always to
//    the object first pressed, until the release. The press ray skips the layer
//    "Ignore Raycast" and layers the camera does not draw; it hits triggers too. A
//    pressed object that is destroyed silently ends the routing.
// The pointer hooks run on the object's enabled components, only while it is active.
// It also holds the screen size that Screen reports.
#include <bitset>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/input/IPointerReceiver.h"
#include "engine/input/Key.h"
#include "engine/input/Screen.h"

namespace engine {

class Component;
class GameObject;

class InputSystem {
public:
    void PushPointerDown(glm::vec2 screen);
    void PushPointerMove(glm::vec2 screen);
    void PushPointerUp(glm::vec2 screen);
    void PushKey(Key key);
    void PushScroll(float steps);

    // The interface event system; null detaches it. It must detach before it dies.
    void SetInterfaceReceiver(IPointerReceiver* receiver) { receiver_ = receiver; }

    // The input phase of a frame (called by the engine).
    void Dispatch();

    // State of the current frame.
    glm::vec2 pointerPosition() const { return position_; }
    bool pointerPressedThisFrame() const { return downThisFrame_; }
    bool pointerHeld() const { return held_; }
    bool pointerReleasedThisFrame() const { return upThisFrame_; }
    bool keyPressedThisFrame(Key key) const { return keysDown_.test(static_cast<size_t>(key)); }
    float scrollDelta() const { return scroll_; }

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = glm::max(size, glm::ivec2(1)); }

private:
    struct Queued {
        std::optional<Key> key;  // a key press, else a pointer event
        PointerPhase phase = PointerPhase::Move;
        glm::vec2 position{0.0f};
        float scroll = 0.0f;
    };

    void HandlePointer(PointerPhase phase, glm::vec2 position, float scroll);
    void PressCollider();
    void SendToPressed(void (Component::*hook)());

    std::vector<Queued> queue_;
    IPointerReceiver* receiver_ = nullptr;

    glm::vec2 position_{0.0f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    float scroll_ = 0.0f;
    std::bitset<static_cast<size_t>(Key::DownArrow) + 1> keysDown_;

    bool claimedByInterface_ = false;
    Ref<GameObject> pressed_;
    bool pressedThisFrame_ = false;

    glm::ivec2 screenSize_{Screen::kDefaultWidth, Screen::kDefaultHeight};
};

}  // namespace engine
