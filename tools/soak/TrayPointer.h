#pragma once
// TrayPointer: a player's finger on the headless game's screen. Every gesture is made of
// the engine's pointer events at screen points, with frames run between them as a real
// finger's would: a tap on a button, a desk tray pressed, dragged and released so that
// it would land on a point of the bench.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace game {
class AnimatedButton;
class Tray;
}  // namespace game

namespace game::tools {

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

    // The screen point to let go at so that a carried tray comes down over `landing`;
    // `offset` is where the tray stands from what the finger holds (zero for a single
    // tray, its place on the carrier for a half of a pair). Needs the scene's camera and
    // drag surface; without a camera it answers the origin.
    static glm::vec2 AimFor(const glm::vec3& landing, const glm::vec3& offset = glm::vec3(0.0f));

private:
    engine::Engine& engine_;
    Frames frames_;
};

}  // namespace game::tools
