#pragma once
// Turns the primary pointer's raw events into interface events, the way a phone's UI
// does: the topmost raycast target under the pointer receives pointer down/up/click,
// enter/exit and scroll; a press prepares a potential drag on the element that handles
// drags, which becomes drag start / drag / drag end once the pointer moves more than
// `dragThreshold` pixels from where it was pressed. An event goes to the components of
// the first object, from the hit element up through its ancestors, that handle it
// (bubbling). A click is sent when the release happens over the object that took the
// press, unless a drag by another object took the press away.
//
// The engine's input hands every pointer event here first (IPointerReceiver); a press
// that lands on any raycast target is claimed, so the board's colliders below the
// interface do not see it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/IPointerReceiver.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class UiSystem;

class EventSystem : public IPointerReceiver {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    bool OnPointer(const PointerEvent& event) override;

    // Direct entry points (OnPointer uses them). Each returns true when the interface
    // owns the event: a press on a raycast target, or any event of a press it owns.
    bool PointerDown(glm::vec2 screen, PointerButton button = PointerButton::Left);
    bool PointerMove(glm::vec2 screen);
    bool PointerUp(glm::vec2 screen);
    bool Scroll(glm::vec2 screen, float steps);

    // The topmost raycast target at a screen point, or null.
    GameObject* RaycastTop(glm::vec2 screen) const;
    bool IsPointerOverInterface(glm::vec2 screen) const { return RaycastTop(screen) != nullptr; }

    GameObject* selectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    float dragThreshold = 10.0f;  // pixels

    // The first object from `start` upwards with an enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start);
    // Calls f on every enabled component implementing H on `object`; false if none.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& f);
    // Execute on the first handler object from `start` upwards; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& f);

private:
    void UpdateHover(GameObject* now);

    UiSystem& ui_;
    PointerEventData data_;
    bool pressed_ = false;
    bool ownsPress_ = false;
    glm::vec2 lastPosition_{0.0f};
    Ref<GameObject> hovered_;
    Ref<GameObject> selected_;
};

}  // namespace engine

#include "engine/ui/EventSystem.inl"
