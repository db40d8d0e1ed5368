#pragma once
// The engine's tween service (engine.tweens()): owns every top-level tween and
// sequence and advances them once per frame in the "tweens" phase of Engine::Tick,
// by the frame's game time or, for unscaled tweens, its unscaled time.
//
// A tween made during a frame first advances on the next frame. Tweens run in the
// order they were made; one that completes ends (it cannot be replayed). A tween whose
// target has been destroyed ends silently before it would next touch the target.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;

namespace detail {
class TweenCore;
}

class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}

    void Update();

    // Starts running `tween` (the factories call this).
    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Hands `tween` over to a sequence: it stops running on its own.
    void Release(const std::shared_ptr<detail::TweenCore>& tween);

    // Kills every top-level tween and sequence whose target is `target`; with
    // complete, each first jumps to its end. Returns how many were killed.
    int Kill(const Object& target, bool complete = false);
    void KillAll(bool complete = false);

    size_t activeCount() const;
    // The running tweens that end by themselves (endless loops left out): what a caller
    // waiting for the scene to come to rest waits for.
    size_t endingCount() const;

private:
    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
