#pragma once
// The current engine's interface (engine.ui()): the registry of enabled canvases, the
// layout pass (layout groups, then every element's Transform synced to its rectangle),
// the raycast that finds the graphics under a screen point, and the event system that
// turns pointer events into interface events.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Graphic;
class EventSystem;

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Enabled root canvases from the back to the front (sort order, then registration).
    std::vector<Canvas*> RootCanvases() const;

    // Applies layout groups and syncs Transforms; run before input and before drawing.
    void UpdateLayout();
    // Every active, enabled graphic, back to front, as the renderer draws them.
    void ForEachGraphic(const std::function<void(Graphic&)>& fn) const;
    // The raycast targets under `screen`, the topmost first. Subtrees under a
    // CanvasGroup that does not block raycasts are skipped.
    std::vector<Graphic*> RaycastAll(glm::vec2 screen) const;

    EventSystem& events() { return *events_; }

private:
    std::vector<Canvas*> canvases_;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
