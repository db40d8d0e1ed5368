/*
 * Turns raw pointer events into enter, exit, press, click, drag and scroll calls on interface
 * objects. RaycastTop finds the object under the pointer, and the shared data_ record carries a
 * press from PointerDown through the moves to PointerUp, which clears it. The boolean results say
 * whether the interface took the event: a press that began on it stays its own until release,
 * wherever the pointer goes. Hover follows moves whether or not a press is held.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Ordered from g up to the root, and empty for null, so UpdateHover handles entering or leaving
// the whole interface like any other change.
std::vector<GameObject*> Chain(GameObject* g) {
    std::vector<GameObject*> out;
    for (; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) out.push_back(g);
    return out;
}
}  // namespace

bool EventSystem::OnPointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: return PointerDown(event.position);
        case PointerPhase::Move: return PointerMove(event.position);
        case PointerPhase::Up: return PointerUp(event.position);
        case PointerPhase::Scroll: return Scroll(event.position, event.scroll);
    }
    return false;
}

GameObject* EventSystem::RaycastTop(glm::vec2 screen) const {
    ui_.UpdateLayout();
    const std::vector<Graphic*> hits = ui_.RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void EventSystem::UpdateHover(GameObject* now) {
    GameObject* before = hovered_.Get();
    if (before == now) return;
    // Moving from button A to button B in one panel exits A and enters B; the panel is in both
    // chains and hears nothing.
    const std::vector<GameObject*> oldChain = Chain(before), newChain = Chain(now);
    auto in = [](const std::vector<GameObject*>& v, GameObject* g) { return std::find(v.begin(), v.end(), g) != v.end(); };
    // Leave what the pointer left, deepest first; enter what it reached, outermost first.
    for (GameObject* g : oldChain)
        if (!in(newChain, g)) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    hovered_ = now;
    data_.pointerEnter = now;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!in(oldChain, *it)) Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

bool EventSystem::PointerDown(glm::vec2 screen, PointerButton button) {
    GameObject* hit = RaycastTop(screen);
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = screen;
    data_.button = button;
    data_.eligibleForClick = true;
    lastPosition_ = screen;
    // A press that hits nothing is still tracked, but with ownsPress_ false its moves and release
    // are reported as not taken.
    pressed_ = true;
    ownsPress_ = hit != nullptr;
    UpdateHover(hit);
    if (!hit) return false;

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object with just a click handler gets no down call, yet must be remembered as pressed or
    // the release could not click it.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    data_.pointerPress = pressed;
    data_.pointerDrag = GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = data_.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    return true;
}

bool EventSystem::PointerMove(glm::vec2 screen) {
    data_.delta = screen - lastPosition_;
    data_.position = screen;
    lastPosition_ = screen;
    UpdateHover(RaycastTop(screen));
    if (!pressed_) return false;

    GameObject* drag = data_.pointerDrag.Get();
    // Measured from the press position rather than the last move, so a slow drag made of small
    // steps still crosses the threshold.
    if (drag && !data_.dragging && glm::length(screen - data_.pressPosition) >= dragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
    }
    if (drag && data_.dragging) {
        // A drag by an ancestor (a scrolling list) takes the press from the element pressed.
        if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
            // The press ends here with an up call and no click; clearing pointerPress keeps
            // PointerUp from sending a second up.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
        }
        // Read again, since the handlers above may have changed or cleared it.
        if (data_.pointerDrag.Get()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
    }
    return ownsPress_;
}

bool EventSystem::PointerUp(glm::vec2 screen) {
    if (!pressed_) return false;
    data_.delta = screen - lastPosition_;
    data_.position = screen;
    lastPosition_ = screen;
    GameObject* over = RaycastTop(screen);
    if (GameObject* press = data_.pointerPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // Handlers are compared rather than hit objects, so pressing a button's label and
        // releasing on its icon still clicks the button.
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
        if (data_.eligibleForClick && clickHandler == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (GameObject* drag = data_.pointerDrag.Get(); drag && data_.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    pressed_ = false;
    const bool owned = ownsPress_;
    ownsPress_ = false;
    // Comes last, so hover handlers see the press already cleared.
    UpdateHover(over);
    return owned;
}

bool EventSystem::Scroll(glm::vec2 screen, float steps) {
    GameObject* over = RaycastTop(screen);
    if (!over) return false;
    data_.position = screen;
    data_.scrollDelta = steps;
    ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data_); });
    data_.scrollDelta = 0;
    // Any hit counts as taken, even when no object up the chain handles scrolling.
    return true;
}

}  // namespace engine
