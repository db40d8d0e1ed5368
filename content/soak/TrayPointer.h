#pragma once
// TrayPointer: a player's finger on the headless game's screen. Every gesture is made of
// the engine's pointer events at screen points, with frames run between them as a real
// finger's would: a tap on a button, a desk tray pressed, dragged and released so that
// it would land on a point of the bench.
#include <functional>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace game {
class AnimatedButton;
class Tray;
}  // namespace game

namespace game::content {

class TrayPointer {
public:
    // Runs that many frames of the game.
    using Frames = std::function<void(int)>;

    TrayPointer(engine::Engine& engine, Frames frames) : engine_(engine), frames_(std::move(frames)) {}

    // Down and up over the button's middle.
    void Tap(const AnimatedButton& button);
    // Presses the tray (a pair's carrier for a half of a pair), drags it and releases it
    // where the tray would come down on `landing` (a world point on the bench).
    void Drag(const Tray& tray, const glm::vec3& landing);

private:
    engine::Engine& engine_;
    Frames frames_;
};

}  // namespace game::content
